/*
 * Drags one fader upwards on the first layer and saves just the top band of the surface, where the
 * navigation bar is. The tab click has to settle before the strip is looked up, and the drag
 * before the picture is taken.
 */
#include "tools/mixer_shot/undo_shot.h"

#include <cstdio>

#include "pages/mixer/layer_page.h"
#include "tools/mixer_session/mixer_session.h"
#include "tools/mixer_shot/shot_file.h"
#include "ui/kit/page_ids.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"

namespace vk::shot {

namespace {
constexpr int settle_ms = 800;
// Negative is up, because y grows downwards in Qt.
constexpr int drag_dy = -60;
} // namespace

bool undo_bar_shot(mixer_session& session, const std::string& dir) {
    auto* bar = dynamic_cast<nav_bar*>(nav_bar_get());
    if (bar == nullptr) return false;
    mixer_session::click(bar->tab(nav_tab_layer1));
    mixer_session::run_for(settle_ms);
    layer_view* layers = layer_page::view(mixer_session::page(page_home_layer));
    if (layers == nullptr) return false;
    // Strip indexes count from 0, so 2 is input 3.
    fader* f = layers->strip_of(kind_input, 2)->fader_control();
    const QPoint knob = f->knob_rect().center();
    mixer_session::drag(f, knob, knob + QPoint(0, drag_dy));
    mixer_session::run_for(settle_ms);
    return save_shot_area(session, QRect(0, 0, bar->width(), nav_bar_height),
                          dir + "/nav_undo.png");
}

} // namespace vk::shot
