// The serial line to the mixer: 8 data bits, no parity, one stop bit, no flow
// control. Received bytes go to the byte queue; a device that goes away closes
// the port and later sends do nothing.
#pragma once

#include <QSerialPort>
#include <memory>
#include <string>

#include "link/queued_link.h"

namespace vk {

class serial_link : public queued_link {
public:
    // Opens `name` at `baud` and prints the outcome; null when the port cannot
    // be opened.
    static std::unique_ptr<serial_link> open(const std::string& name, int baud,
                                             const link_flags& dumps, clock_source& clock,
                                             std::function<void()> wake);

    int send(const uint8_t* frame, size_t len) override;
    void close() override;
    bool is_open() const { return port_.isOpen(); }

private:
    serial_link(const link_flags& dumps, clock_source& clock, std::function<void()> wake);
    bool open_port(const std::string& name, int baud);
    void read_available();
    void on_error(QSerialPort::SerialPortError error);

    QSerialPort port_;
};

// Whether this platform accepts `name` as a serial port name: on Windows only
// "COM..." names, elsewhere any device.
bool serial_name_valid(const std::string& name);

} // namespace vk
