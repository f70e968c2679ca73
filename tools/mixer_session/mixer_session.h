// The program connected to a simulated mixer, for the mixer pages'
// end-to-end tests, screenshots and load figures: vkm50-sim runs as a child
// process on a free loopback port, the application runs in this process on
// an offscreen surface, and it connects the way a user does, through the
// device list (discovery asks only the simulator).
#pragma once

#include <QImage>
#include <QPoint>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

namespace vk {

class application;
class surface_window;

namespace test {
class sim_process;
}

class mixer_session {
public:
    // `sim_args` are added to the simulator's command line (it always listens
    // on 127.0.0.1 on a free port, without media status frames). Its standard
    // error goes to `sim_error_file` when one is named.
    explicit mixer_session(const QStringList& sim_args, const QString& sim_error_file = {});
    ~mixer_session();
    mixer_session(const mixer_session&) = delete;
    mixer_session& operator=(const mixer_session&) = delete;

    bool sim_ready() const;
    // The simulator's UDP port on 127.0.0.1, for a second client.
    quint16 sim_udp_port() const;
    // A control command to the simulator; its answer line.
    std::string sim_command(const std::string& line);
    // The simulator's value of `id` ("get ID"), or -1 when it does not answer.
    int sim_value(int id);
    // Stops the simulator (the mixer goes away), and starts a fresh one with
    // the same arguments and `extra` on the same UDP port (the mixer comes
    // back with its own table). False when it did not start.
    void sim_stop();
    bool sim_restart(const QStringList& extra = {});

    // Starts the program in `language`, connects it to the simulator through
    // the device list and waits until the table and the channel names are
    // read. False, with a reason in `error`, when that does not happen within
    // `timeout_ms`.
    bool connect(const char* language, int timeout_ms, std::string& error);
    // Called by connect while the device list shows the simulator, before
    // it is chosen.
    void set_device_list_visit(std::function<void()> visit) {
        device_list_visit_ = std::move(visit);
    }

    // Shows a page of the root switcher with its argument, then lets the
    // event loop run for `ms`.
    static void show(int page, int argument, int ms);
    // Runs the event loop for `ms` milliseconds (waiting, not spinning).
    static void run_for(int ms);
    // Runs the event loop until `done` holds; false after `timeout_ms`.
    static bool run_until(const std::function<bool()>& done, int timeout_ms);

    // Mouse input through the window, as a finger would give it; points are
    // in `w`'s coordinates.
    static void click(QWidget* w);
    static void drag(QWidget* w, QPoint from, QPoint to);

    // The root switcher's page `id`, or null while it was never shown.
    static QWidget* page(int id);

    QImage grab() const;
    application& app() { return *app_; }
    surface_window& window() { return *window_; }

private:
    QStringList sim_args_;
    QString sim_error_file_;
    quint16 sim_port_ = 0;
    std::unique_ptr<test::sim_process> sim_;
    std::unique_ptr<surface_window> window_;
    std::unique_ptr<application> app_;
    std::function<void()> device_list_visit_;
};

} // namespace vk
