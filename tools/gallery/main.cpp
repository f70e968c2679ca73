// vkm50-gallery: renders widgets offscreen to a 1280 x 800 PNG: the channel
// strips, the info strips, the equaliser widgets, every filter response or
// the dynamics curves.
//
//   vkm50-gallery [-view strips|chinfo|eq|filters|dyn] [-lang en|zh-cn] [-o FILE]
#include "model/channel_model.h"

#include <QApplication>
#include <QMouseEvent>
#include <cstdio>
#include <cstring>
#include <string>

#include "dyn_gallery.h"
#include "eq_gallery.h"
#include "model/translation.h"
#include "strip_gallery.h"
#include "ui/base/fonts.h"
#include "ui/base/shell_context.h"
#include "ui/base/ui_surface.h"
#include "ui/widgets/eq_graph.h"
#include "ui/widgets/fader.h"

namespace {

// With no arguments these defaults draw the strips view in English into gallery.png in the working
// directory.
struct options {
    std::string view = "strips";
    std::string lang = "en";
    std::string out = "gallery.png";
};

// Reads name and value pairs, and a repeated option keeps its last value. An unknown name fails at
// once. The language is not checked here, unlike the view.
bool parse(int argc, char** argv, options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "-view") == 0)
            o.view = argv[i + 1];
        else if (std::strcmp(argv[i], "-lang") == 0)
            o.lang = argv[i + 1];
        else if (std::strcmp(argv[i], "-o") == 0)
            o.out = argv[i + 1];
        else
            return false;
    }
    // argc counts the program name, so complete pairs make it odd: "-view eq" gives 3. A name
    // without its value, as in "-view eq -lang" (4), is not reached by the loop and is refused
    // here. The view is checked too, because main draws the strips for a name it does not match.
    return argc % 2 == 1 && (o.view == "strips" || o.view == "chinfo" || o.view == "eq" ||
                             o.view == "filters" || o.view == "dyn");
}

// Presses the knob, so the picture shows the halo of a fader being dragged.
void hold_knob(vk::fader* f) {
    if (f == nullptr) return;
    const QPointF at = f->knob_rect().center();
    // No release follows, so the fader is still held when the picture is taken.
    QMouseEvent press(QEvent::MouseButtonPress, at, f->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f, &press);
}

// Presses a marker, so the picture shows it held with its tooltip.
void hold_band(vk::eq_graph* g, vk::eq_band* band) {
    if (g == nullptr || band == nullptr) return;
    const QPointF at = g->marker_center(band);
    QMouseEvent press(QEvent::MouseButtonPress, at, g->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g, &press);
}

// Handling an event can post further ones, such as a repaint after a layout, so the queue is run
// several times.
void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when constructed. A platform
    // already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: vkm50-gallery [-view strips|chinfo|eq|filters|dyn] "
                             "[-lang en|zh-cn] [-o FILE]\n");
        return 2;
    }
    QApplication app(argc, argv);
    vk::tr_init(vk::language_pack);
    vk::tr_set_locale(o.lang.c_str());

    vk::shell_context shell;
    vk::shell_scope shell_in_use(shell);
    QWidget surface;
    surface.resize(1280, 800);
    vk::ui_set_surface(&surface);
    vk::fonts_init();
    surface.setFont(vk::font_20());
    const vk::channel_model channels;
    vk::fader* held = nullptr;
    vk::eq_graph* held_graph = nullptr;
    if (o.view == "chinfo")
        vk::build_chinfo_gallery(&surface, channels);
    else if (o.view == "eq")
        held_graph = vk::build_eq_gallery(&surface);
    else if (o.view == "filters")
        held_graph = vk::build_filter_gallery(&surface);
    else if (o.view == "dyn")
        vk::build_dyn_gallery(&surface);
    else
        held = vk::build_strip_gallery(&surface, channels);
    // The surface is shown and settled before any press, because the press points are computed
    // from the laid-out positions of the knob and markers.
    surface.show();
    settle();
    hold_knob(held);
    // Bands count from 0, so band(2) is the third one.
    if (held_graph != nullptr)
        hold_band(held_graph, o.view == "eq" ? held_graph->band(2) : held_graph->hpf());
    settle();

    // Exit code 1 means the picture could not be written, while 2 is kept for a bad command line.
    if (!surface.grab().toImage().save(QString::fromStdString(o.out), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", o.out.c_str());
        return 1;
    }
    return 0;
}
