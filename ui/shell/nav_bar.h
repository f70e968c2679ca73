// The navigation bar across the top of the surface: tabs for home, the three
// mixer layers (each with eleven mini bars mirroring the layer's faders),
// media and settings, and the link icon (green online, red offline), which
// opens the device list; a right click on it opens the connection details.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "ui/base/image_icon.h"
#include "ui/base/radio_group.h"
#include "ui/widgets/mini_bar.h"

namespace vk {

constexpr int nav_bar_height = 64;
constexpr int nav_layers = 3;
constexpr int nav_layer_bars = 11;
// A bar's range: the step index of +10 dB on the fader scale.
constexpr int nav_bar_max = 90;

enum nav_tab : int {
    nav_tab_home = 0,
    nav_tab_layer1 = 1,
    nav_tab_layer2 = 2,
    nav_tab_layer3 = 3,
    nav_tab_media = 4,
    nav_tab_settings = 5,
    nav_tab_count = 6,
};

// Where a strip's fader shows: layer tab 0 ... 2 and bar 0 ... 10.
struct nav_bar_slot {
    int layer;
    int bar;
};
// The bar of channel (parameter class, channel index); none for strips
// without one.
std::optional<nav_bar_slot> nav_bar_slot_of(int cls, int index);

class nav_bar : public QWidget {
public:
    explicit nav_bar(QWidget* parent);

    QWidget* tab(int tab) const { return tabs_[static_cast<size_t>(tab)]; }
    QLabel* caption(int tab) const { return captions_[static_cast<size_t>(tab)]; }
    mini_bar* level_bar(int layer, int bar) const;
    image_icon* link_icon() const { return link_icon_; }
    // A row left of the link icon where the shell puts its tools (the undo button).
    QWidget* tools() const { return tools_; }
    QWidget* checked_tab() const;
    // Checks a tab and shows its page, as a click on it does.
    void choose(int tab);

    // Called on a right click (context menu request) on the link icon.
    void set_on_link_details(std::function<void()> open) { link_details_ = std::move(open); }

    void fader_changed(int cls, int index, double level_db);
    void set_online(bool online);
    void retranslate();

private:
    QWidget* make_icon_tab(int tab, const char* icon_path);
    QWidget* make_layer_tab(int layer);
    QLabel* make_caption(QWidget* tab);
    void make_link_icon();
    void tab_clicked(QWidget* tab);
    void link_clicked();

    std::array<QWidget*, nav_tab_count> tabs_{};
    std::array<QLabel*, nav_tab_count> captions_{};
    std::array<std::array<mini_bar*, nav_layer_bars>, nav_layers> bars_{};
    image_icon* link_icon_ = nullptr;
    QWidget* tools_ = nullptr;
    radio_group group_;
    std::function<void()> link_details_;
};

// Builds the bar as a child of `parent` (the root column, before the view
// switcher) and makes it the program's bar.
QWidget* nav_bar_create(QWidget* parent);
// The program's bar, or null when there is none.
QWidget* nav_bar_get();

// Moves the mapped bar to the fader step nearest `level_db`. A null bar, or a
// strip without a bar, is ignored.
void nav_bar_fader_changed(QWidget* bar, int cls, int index, double level_db);
// The link icon: online green, offline red. A null bar is ignored.
void nav_bar_set_online(QWidget* bar, bool online);
// Sets the six captions again in the current language; nothing without a bar.
void nav_bar_retranslate();

// The layer page keeps the layer last chosen with a layer tab: it registers
// here to hear it (layer 0 ... 2), after the page was shown.
void nav_bar_set_layer_memory(std::function<void(int layer)> remember);

} // namespace vk
