/*
 * Runs the whole program against a simulator process and drives it with synthetic mouse input. The
 * constructor starts the simulator, connect builds the window and the application and goes through
 * the device list, and the static helpers then work on whatever the root switcher shows. Waiting
 * is done by running the Qt event loop, so the application keeps working in the same thread
 * meanwhile. app, window and grab need connect to have created their objects first.
 */
#include "tools/mixer_session/mixer_session.h"

#define QTEST_QPA_MOUSE_HANDLING
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "model/app_state.h"
#include "model/protocol_engine.h"
#include "model/translation.h"
#include "platform/surface_window.h"
#include "sim_harness.h"
#include "ui/base/fonts.h"
#include "ui/kit/navigation.h"
#include "ui/kit/view_switcher.h"
#include "ui/shell/device_list_page.h"
#include "ui/shell/loading_overlay.h"

namespace vk {

namespace {

// How often run_until looks at its condition.
constexpr int poll_ms = 10;
constexpr int drag_steps = 8;

QPoint in_window(const QWidget* w, QPoint local) {
    return w->mapTo(w->window(), local);
}

} // namespace

// The members are initialised in the order of their declaration, so the arguments and the error
// file are ready when the process is started from them. The port is kept apart from the process so
// that it is still known after sim_stop.
mixer_session::mixer_session(const QStringList& sim_args, const QString& sim_error_file)
    : sim_args_(QStringList{"--quiet-media"} + sim_args), sim_error_file_(sim_error_file),
      sim_(std::make_unique<test::sim_process>(sim_args_, sim_error_file_)) {
    sim_port_ = sim_->udp_port();
}

// The application was set up on the window, so it is destroyed first. The simulator goes last,
// with the remaining members.
mixer_session::~mixer_session() {
    app_.reset();
    window_.reset();
}

bool mixer_session::sim_ready() const {
    return sim_ != nullptr && sim_->ready();
}

std::string mixer_session::sim_command(const std::string& line) {
    if (sim_ == nullptr) return "error: the simulator is stopped";
    return sim_->command(line);
}

// An answer such as "ok 12 300" gives 300. Anything that is not three words starting with "ok",
// including the text sim_command returns for a stopped simulator, gives -1.
int mixer_session::sim_value(int id) {
    // "ok ID VALUE"
    const QStringList words = QString::fromStdString(sim_command("get " + std::to_string(id)))
                                  .split(' ', Qt::SkipEmptyParts);
    if (words.size() != 3 || words[0] != "ok") return -1;
    return words[2].toInt();
}

quint16 mixer_session::sim_udp_port() const {
    return sim_port_;
}

void mixer_session::sim_stop() {
    sim_.reset();
}

bool mixer_session::sim_restart(const QStringList& extra) {
    // The old process has to be gone before the new one can take over the same UDP port.
    sim_.reset();
    const QStringList same_port{"--port", QString::number(sim_port_)};
    sim_ = std::make_unique<test::sim_process>(sim_args_ + extra + same_port, sim_error_file_);
    return sim_->ready();
}

// Needs a simulator object, so after sim_stop call sim_restart first. The two waits below each get
// the full timeout_ms, so a call can take about twice that long.
bool mixer_session::connect(const char* language, int timeout_ms, std::string& error) {
    if (!sim_->ready()) {
        error = "the simulator did not start";
        return false;
    }
    // Discovery asks the simulator alone.
    const std::string target = "127.0.0.1:" + std::to_string(sim_->udp_port());
    // Set before the application is created, so that it is in place when discovery starts.
    qputenv("VKM50_DISCOVERY", target.c_str());

    tr_init(language_pack);
    tr_set_locale(language);
    fonts_set_app_default();

    window_ = std::make_unique<surface_window>();
    window_->resize(surface_width, surface_height);
    window_->show();
    // Active from the start, as a desktop's window manager makes a new
    // window (offscreen does it by itself; a bare X server does not).
    window_->activateWindow();
    app_ = std::make_unique<application>();
    app_->setup(*window_);

    device_list_page* list = device_list_get();
    // Waits for the scan to end as well as for an entry to appear, so the list is not still
    // changing when its first entry is clicked.
    if (list == nullptr ||
        !run_until([list] { return !list->entries().empty() && !list->scanning(); }, timeout_ms)) {
        error = "the device list did not find the simulator at " + target;
        return false;
    }
    click(list->entries()[0]);
    // Runs with the entry already clicked and the connect button not yet pressed.
    if (device_list_visit_) device_list_visit_();
    click(list->connect_button());
    // Connect reads the table at once; the supervisor, once it hears the
    // mixer, reads it again a second later under the loading overlay, which
    // blocks the pages. Done when that second read is.
    const protocol_engine& engine = app_->engine();
    const app_state& state = app_->state();
    if (!run_until(
            [&engine, &state] {
                return state.full_read_done && engine.table_loaded() &&
                       !engine.names().chan_names_pending() && loading_overlay() == nullptr;
            },
            timeout_ms)) {
        error = "the full read did not finish";
        return false;
    }
    return true;
}

void mixer_session::show(int page, int argument, int ms) {
    ui_show_page(page, argument);
    run_for(ms);
}

// The timer is tied to the local loop, so it cannot fire into a loop that no longer exists.
void mixer_session::run_for(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool mixer_session::run_until(const std::function<bool()>& done, int timeout_ms) {
    QElapsedTimer clock;
    clock.start();
    // The condition is looked at before the clock, so one that already holds succeeds without
    // waiting, even with a timeout of 0.
    while (!done()) {
        if (clock.elapsed() > timeout_ms) return false;
        run_for(poll_ms);
    }
    return true;
}

// The event goes to the native window and Qt finds the widget under the point. Something lying
// over w therefore gets the click, as it would from a user. The window must have been created, or
// it has no handle.
void mixer_session::click(QWidget* w) {
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {},
                      in_window(w, w->rect().center()));
}

void mixer_session::drag(QWidget* w, QPoint from, QPoint to) {
    QWindow* window = w->window()->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, in_window(w, from));
    // A drag from 0 to 80 moves to 10, 20 and so on up to 80. Multiplying before dividing makes
    // the last step land exactly on the end point.
    for (int i = 1; i <= drag_steps; ++i)
        QTest::mouseMove(window, in_window(w, from + (to - from) * i / drag_steps));
    QTest::mouseRelease(window, Qt::LeftButton, {}, in_window(w, to));
}

QWidget* mixer_session::page(int id) {
    for (const view_switcher::entry& e : ui_root_switcher()->entries)
        if (e.id == id) return e.page;
    return nullptr;
}

QImage mixer_session::grab() const {
    return window_->grab().toImage();
}

} // namespace vk
