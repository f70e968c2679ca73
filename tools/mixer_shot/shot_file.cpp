/*
 * Saves pictures of the program's surface, either as PNG files or through a replaceable sink, and
 * finds channel strips for the other picture code. The sink is one shared setting, so it affects
 * every later picture until it is replaced.
 */
#include "tools/mixer_shot/shot_file.h"

#include <QImage>
#include <cstdio>

#include "pages/mixer/layer_page.h"
#include "tools/mixer_session/mixer_session.h"
#include "ui/kit/page_ids.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/image_button.h"

namespace vk::shot {

namespace {

// Built on first use, and empty until set_shot_sink fills it.
shot_sink& sink() {
    static shot_sink s;
    return s;
}

} // namespace

void set_shot_sink(shot_sink s) {
    sink() = std::move(s);
}

bool save_shot(mixer_session& session, const std::string& path) {
    return save_shot_area(session, QRect(), path);
}

bool save_shot_area(mixer_session& session, const QRect& area, const std::string& path) {
    // The sink receives no area, so a partial picture reaches it as a request for the session and
    // path alone.
    if (sink()) return sink()(session, path);
    const QImage image = session.grab();
    // A null area means the whole surface, which is how save_shot calls this.
    if (!(area.isNull() ? image : image.copy(area)).save(QString::fromStdString(path), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("written: %s\n", path.c_str());
    return true;
}

channel_strip* reach_layer_strip(int layer_tab, bool scroll_to_end, int kind, int n) {
    constexpr int settle_ms = 1200;
    auto* bar = dynamic_cast<nav_bar*>(nav_bar_get());
    if (bar == nullptr) return nullptr;
    mixer_session::click(bar->tab(layer_tab));
    mixer_session::run_for(settle_ms);
    QWidget* page = mixer_session::page(page_home_layer);
    layer_view* layers = page != nullptr ? layer_page::view(page) : nullptr;
    if (layers == nullptr) return nullptr;
    // One press of the arrow is taken as enough to reach the end.
    if (scroll_to_end) {
        mixer_session::click(layers->right_arrow());
        mixer_session::run_for(settle_ms);
    }
    return layers->strip_of(kind, n);
}

} // namespace vk::shot
