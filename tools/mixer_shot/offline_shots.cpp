/*
 * Photographs how the program behaves when the mixer disappears and returns, by stopping and
 * restarting the simulator under it. The order is fixed: the first pictures need the simulator
 * stopped, the later ones need a resync that is still under way, and the last step waits until the
 * program is online again. A missing page, an unwritten picture or a wait that runs out ends the
 * sequence with false.
 */
#include "tools/mixer_shot/offline_shots.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <cstdio>

#include "app/application.h"
#include "app/offline_marking.h"
#include "model/param_desc.h"
#include "pages/mixer/input_page.h"
#include "pages/mixer/layer_page.h"
#include "tools/mixer_session/mixer_session.h"
#include "tools/mixer_shot/shot_file.h"
#include "ui/kit/page_ids.h"
#include "ui/shell/health_panel.h"
#include "ui/shell/nav_bar.h"
#include "ui/shell/offline_layer.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/label_button.h"

namespace vk::shot {

namespace {

constexpr int settle_ms = 800;
// Long enough for both waits that matter here, the marking's appearance and a resync with delayed
// answers.
constexpr int marking_timeout_ms = 20000;
// Answers this late make the resync slow enough to be photographed midway.
constexpr const char* resync_delay_ms = "40";

std::string path_of(const std::string& dir, const char* name, const std::string& lang) {
    return dir + "/" + name + "_" + lang + ".png";
}

// Keeps the program running until the condition holds; when the time runs out, `what` names the
// missing event in the message.
bool wait_for(const std::function<bool()>& done, const char* what) {
    if (mixer_session::run_until(done, marking_timeout_ms)) return true;
    std::fprintf(stderr, "offline shots: %s did not happen\n", what);
    return false;
}

} // namespace

bool offline_shots(mixer_session& session, const std::string& dir, const std::string& lang) {
    auto* bar = dynamic_cast<nav_bar*>(nav_bar_get());
    if (bar == nullptr) return false;
    mixer_session::click(bar->tab(nav_tab_layer1));
    mixer_session::run_for(settle_ms);
    session.sim_stop();
    if (!wait_for([] { return offline_layer_get() != nullptr; }, "the offline marking"))
        return false;
    mixer_session::run_for(settle_ms);
    if (!save_shot(session, path_of(dir, "offline_layer1", lang))) return false;

    // The layer page is still the one on show, so input 0's page can be opened from its strip
    // while the simulator is down.
    layer_view* layers = layer_page::view(mixer_session::page(page_home_layer));
    if (layers == nullptr) return false;
    mixer_session::click(layers->strip_of(kind_input, 0)->enter_button());
    mixer_session::run_for(settle_ms);
    // A refused change: the mute of the page's channel strip.
    input_view* input = input_page::view(mixer_session::page(page_input));
    if (input == nullptr) return false;
    mixer_session::click(input->strip()->mute_button());
    if (!save_shot(session, path_of(dir, "offline_input", lang))) return false;

    // The marking's progress counter is what tells when the resync is far enough along for a
    // picture.
    offline_marking& marking = session.app().offline();
    if (!session.sim_restart({"--delay", resync_delay_ms})) return false;
    // More than a third of the table has been read: with 100 parameters, 100 / 3 is 33, so the
    // 34th row ends the wait. The picture has to be taken before the remaining rows arrive.
    if (!wait_for([&] { return marking.rows_read() > param_count / 3; }, "the resync"))
        return false;
    if (!save_shot(session, path_of(dir, "offline_resync", lang))) return false;
    // The health panel opened from the link icon while the badge counts:
    // over the dimming, with no spinner besides the badge.
    QWidget* icon = bar->link_icon();
    const QPoint at = icon->rect().center();
    // The event carries both positions, the icon's own and the screen's. sendEvent delivers it
    // before returning and does not take it over, so it can live on the stack.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, icon->mapToGlobal(at));
    QCoreApplication::sendEvent(icon, &menu);
    // Only a quarter of the usual pause, 200 ms, because the resync goes on meanwhile.
    mixer_session::run_for(settle_ms / 4);
    const bool health_saved =
        health_panel_open() != nullptr && save_shot(session, path_of(dir, "offline_health", lang));
    // The panel is removed whether or not the picture was saved. Deleting null is harmless if it
    // never opened.
    delete health_panel_open();
    if (!health_saved) return false;
    return wait_for([&] { return marking.current() == offline_marking::phase::online; },
                    "the end of the resync");
}

} // namespace vk::shot
