/*
 * Runs a serial port as a queued transport. open() hands out a link only once the port is open and
 * configured; from then on Qt's signals drive it, with arriving bytes passing through
 * read_available() into the base class's queue. Sending goes straight to the port and depends on
 * its open state, which on_error() may end at any time.
 */
#include "link/serial_link.h"

#include "base/console_log.h"

namespace vk {

namespace {

constexpr size_t serial_read_chunk = 256;

} // namespace

bool serial_name_valid(const std::string& name) {
#ifdef _WIN32
    // Tests the prefix only, with case: "COM8" passes, "com8" does not.
    return name.rfind("COM", 0) == 0;
#else
    return !name.empty();
#endif
}

serial_link::serial_link(const link_flags& dumps, clock_source& clock, std::function<void()> wake)
    : queued_link(dumps, clock, std::move(wake)) {}

std::unique_ptr<serial_link> serial_link::open(const std::string& name, int baud,
                                               const link_flags& dumps, clock_source& clock,
                                               std::function<void()> wake) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<serial_link> link(new serial_link(dumps, clock, std::move(wake)));
    if (!link->open_port(name, baud)) {
        log_printf("open serial port '%s' fail\r\n", name.c_str());
        return nullptr;
    }
    log_printf("open serial port '%s' success!\r\n", name.c_str());
    return link;
}

bool serial_link::open_port(const std::string& name, int baud) {
    if (!serial_name_valid(name)) return false;
    port_.setPortName(QString::fromStdString(name));
    if (!port_.open(QIODevice::ReadWrite)) return false;
    const bool configured = port_.setBaudRate(baud) && port_.setDataBits(QSerialPort::Data8) &&
                            port_.setParity(QSerialPort::NoParity) &&
                            port_.setStopBits(QSerialPort::OneStop) &&
                            port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        port_.close();
        return false;
    }
    // Drops whatever the port buffered before the settings were in force, ahead of the handlers
    // being attached.
    port_.clear();
    QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] { read_available(); });
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                     [this](QSerialPort::SerialPortError e) { on_error(e); });
    return true;
}

void serial_link::read_available() {
    char buf[serial_read_chunk];
    // Reads until the port is empty: 600 waiting bytes are queued as 256, 256 and 88.
    for (;;) {
        const qint64 n = port_.read(buf, sizeof buf);
        if (n <= 0) return;
        enqueue(reinterpret_cast<const uint8_t*>(buf), static_cast<size_t>(n));
    }
}

// Other errors leave the port open, so a passing fault does not end the link.
void serial_link::on_error(QSerialPort::SerialPortError error) {
    // The device went away or refuses access: give it up.
    if (error == QSerialPort::ResourceError || error == QSerialPort::PermissionError) port_.close();
}

int serial_link::send(const uint8_t* frame, size_t len) {
    if (!port_.isOpen()) return 0;
    // Qt buffers the write, so the result counts bytes accepted, not bytes already on the wire.
    const qint64 n = port_.write(reinterpret_cast<const char*>(frame), static_cast<qint64>(len));
    return static_cast<int>(n);
}

void serial_link::close() {
    if (port_.isOpen()) port_.close();
}

} // namespace vk
