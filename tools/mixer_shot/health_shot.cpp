#include "tools/mixer_shot/health_shot.h"

#include <QContextMenuEvent>
#include <QCoreApplication>

#include "app/application.h"
#include "app/offline_marking.h"
#include "model/param_vocab.h"
#include "model/value_convert.h"
#include "tools/mixer_session/mixer_session.h"
#include "tools/mixer_shot/shot_file.h"
#include "ui/shell/health_panel.h"
#include "ui/shell/nav_bar.h"

namespace vk::shot {

namespace {

constexpr int read_timeout_ms = 30000;
constexpr int silence_ms = 6500; // past the watchdog's 5.1 s
constexpr int settle_ms = 1200;
constexpr int faders_moved = 30;
constexpr int write_gap_ms = 40;

// Reads the whole table and moves some faders while the simulator drops and
// damages frames.
bool lossy_traffic(mixer_session& session) {
    if (session.sim_command("faults loss=0.2 corrupt=0.02 seed=9").rfind("ok", 0) != 0)
        return false;
    application& app = session.app();
    // One fader at a time, so each write frame stands alone against the loss.
    for (int n = 0; n < faders_moved; ++n) {
        const double level_db = -40.0 + n;
        app.table().param_set(param_id_of(kind_input, n % 11, input_fn::fader),
                              static_cast<uint16_t>(value_to_raw(vt_fader, level_db)));
        mixer_session::run_for(write_gap_ms);
    }
    app.engine().param_request_all();
    return mixer_session::run_until([&] { return !app.table().read_set().pending(); },
                                    read_timeout_ms);
}

// The simulator falls silent until the watchdog declares the link lost, then
// answers again and the program reconnects and reads the table again.
bool lost_and_back(mixer_session& session) {
    if (session.sim_command("faults loss=1").rfind("ok", 0) != 0) return false;
    mixer_session::run_for(silence_ms);
    if (session.sim_command("faults loss=0.2 corrupt=0.02").rfind("ok", 0) != 0) return false;
    // Back online once the table is read again: the offline marking is gone.
    return mixer_session::run_until(
        [&] {
            return session.app().state().connected &&
                   session.app().offline().current() == offline_marking::phase::online;
        },
        read_timeout_ms);
}

} // namespace

bool health_panel_shot(mixer_session& session, const std::string& dir, const std::string& lang) {
    auto* bar = dynamic_cast<nav_bar*>(nav_bar_get());
    if (bar == nullptr || !lossy_traffic(session) || !lost_and_back(session)) return false;
    mixer_session::run_for(settle_ms);
    // A right click on the link icon asks for its context menu.
    QWidget* icon = bar->link_icon();
    const QPoint at = icon->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, icon->mapToGlobal(at));
    QCoreApplication::sendEvent(icon, &menu);
    mixer_session::run_for(settle_ms);
    if (health_panel_open() == nullptr) return false;
    const bool saved = save_shot(session, dir + "/health_panel_" + lang + ".png");
    delete health_panel_open();
    session.sim_command("faults off");
    return saved;
}

} // namespace vk::shot
