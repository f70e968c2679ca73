/*
 * Builds the bar and links it with the pages and the engine's levels. A click on a tab goes
 * through the radio group to tab_clicked, which finds the tab by its pointer and shows the page;
 * choose takes the same path from code. Levels come the other way, from a parameter class and
 * index through nav_bar_slot_of to one mini bar. The free functions reach the bar through the
 * shell context or a plain widget pointer, and do nothing when there is no bar.
 */
#include "ui/shell/nav_bar.h"

#include "model/param_vocab.h"
#include "model/step_tables.h"
#include "model/translation.h"
#include "ui/base/box.h"
#include "ui/base/checkable_box.h"
#include "ui/base/click.h"
#include "ui/base/fonts.h"
#include "ui/base/palette.h"
#include "ui/base/shell_context.h"
#include "ui/base/theme.h"
#include "ui/kit/page_ids.h"
#include "ui/shell/device_list_page.h"
#include "ui/shell/ui_root.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr uint16_t tab_border_color = 0xA514;
constexpr uint16_t checked_color = rgb565_of(0xE91E63); // the palette's pink
constexpr uint8_t checked_opa = 127;
constexpr int icon_tab_width = 112;
constexpr int layer_tab_width = 120;

// Indexed by nav_tab, so the order must match that enum. The strings are also the keys that
// retranslate passes to tr.
constexpr const char* captions_zh[nav_tab_count] = {"主页",  "分层1",  "分层2",
                                                    "分层3", "多媒体", "系统设置"};
constexpr char home_icon[] = "res/common/img_home.png";
constexpr char media_icon[] = "res/media/img_usb_music.png";
constexpr char settings_icon[] = "res/setting/png_icon_setting.png";
constexpr char online_icon[] = "res/common/img_online.png";
constexpr char offline_icon[] = "res/common/img_offline.png";

nav_bar* bar_slot() {
    shell_context* shell = shell_current();
    return shell != nullptr ? shell->bar.data() : nullptr;
}

// Null, or a widget that is no nav_bar, gives null, which the callers take as nothing to do.
nav_bar* as_bar(QWidget* bar) {
    return dynamic_cast<nav_bar*>(bar);
}

// A tab: a framed box whose background turns pink while it is checked.
QWidget* make_tab_box(QWidget* parent, int width) {
    auto* tab = new checkable_box(parent, {theme::white, 0}, {checked_color, checked_opa});
    box(tab).width(width).height(pct(100)).pad(0).radius(4).border(1, tab_border_color);
    return tab;
}

} // namespace

// Layer 0 shows inputs 0 to 10, and layer 1 inputs 11 to 20 with input 24 on its last bar. Layer 2
// holds the groups on bars 0 and 1, the effects on 2 and 3, outputs 0 to 5 on 4 to 9, and output 8
// on 10. So input 15 gives {1, 4}, output 3 gives {2, 7}, and output 6 gives none. Each slot
// returned must lie inside bars_, because fader_changed uses the bar without a null check.
std::optional<nav_bar_slot> nav_bar_slot_of(int cls, int index) {
    enum { input = 1, effect = 2, output = 3, group = 4 };
    if (cls == input && index >= 0 && index <= 10) return nav_bar_slot{0, index};
    if (cls == input && index >= 11 && index <= 20) return nav_bar_slot{1, index - 11};
    if (cls == input && index == 24) return nav_bar_slot{1, 10};
    if (cls == group && (index == 0 || index == 1)) return nav_bar_slot{2, index};
    if (cls == effect && (index == 0 || index == 1)) return nav_bar_slot{2, index + 2};
    if (cls == output && index >= 0 && index <= 5) return nav_bar_slot{2, index + 4};
    if (cls == output && index == 8) return nav_bar_slot{2, 10};
    return std::nullopt;
}

nav_bar::nav_bar(QWidget* parent) : QWidget(parent) {
    box(this)
        .width(pct(100))
        .height(nav_bar_height)
        .pad(2)
        .bg(theme::panel)
        .row(4, flex_align::start, flex_align::center);
    setContentsMargins(4, 2, 2, 2);
    // The widgets are created in their order from left to right, so moving a block moves its place
    // in the bar. All entries of tabs_ must be filled before the loop that adds them to the group.
    tabs_[nav_tab_home] = make_icon_tab(nav_tab_home, home_icon);
    for (int layer = 0; layer < nav_layers; ++layer)
        tabs_[static_cast<size_t>(nav_tab_layer1 + layer)] = make_layer_tab(layer);
    auto* separator = new QWidget(this);
    box(separator).size(1, pct(100)).bg(theme::control);
    tabs_[nav_tab_media] = make_icon_tab(nav_tab_media, media_icon);
    tabs_[nav_tab_settings] = make_icon_tab(nav_tab_settings, settings_icon);

    for (QWidget* tab : tabs_)
        group_.add(tab);
    // The radio group has moved the check when this runs.
    group_.set_handler([this](radio_group&, QWidget* tab) { tab_clicked(tab); });

    // Takes the spare width and so pushes the tools and the link icon to the right end. The tools
    // row starts empty and is as wide as its content, so the spacer shrinks when tools are added.
    auto* spacer = new QWidget(this);
    box(spacer).width(grow(1)).height(pct(100));
    tools_ = new QWidget(this);
    box(tools_).size(content, pct(100)).row(4, flex_align::start, flex_align::center);
    make_link_icon();
    // The labels were created without text; this fills them, and needs all six to exist.
    retranslate();
}

QLabel* nav_bar::make_caption(QWidget* tab) {
    auto* caption = new QLabel(tab);
    caption->setFont(font_16());
    caption->setAlignment(Qt::AlignCenter);
    set_text_color(caption, theme::white);
    return caption;
}

QWidget* nav_bar::make_icon_tab(int tab, const char* icon_path) {
    QWidget* tab_box = make_tab_box(this, icon_tab_width);
    box(tab_box).column(2, flex_align::start, flex_align::center);
    captions_[static_cast<size_t>(tab)] = make_caption(tab_box);
    new image_icon(tab_box, icon_path, theme::white);
    return tab_box;
}

QWidget* nav_bar::make_layer_tab(int layer) {
    QWidget* tab_box = make_tab_box(this, layer_tab_width);
    box(tab_box).column(0, flex_align::start, flex_align::center);
    captions_[static_cast<size_t>(nav_tab_layer1 + layer)] = make_caption(tab_box);
    auto* row = new QWidget(tab_box);
    box(row).width(pct(100)).height(grow(1)).pad(4).row(4, flex_align::space_around,
                                                        flex_align::center);
    // Presses on the mini bars fall through to the tab box, which would otherwise not get a click
    // made on its lower part.
    row->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (auto& bar : bars_[static_cast<size_t>(layer)])
        bar = new mini_bar(row, nav_bar_max, 4, 1);
    return tab_box;
}

void nav_bar::make_link_icon() {
    auto* holder = new QWidget(this);
    box(holder).size(content, content).row(0, flex_align::start, flex_align::center);
    link_icon_ = new image_icon(holder, offline_icon, theme::red, 40);
    on_click(link_icon_, [this] { link_clicked(); });
    // With this policy Qt emits customContextMenuRequested instead of calling the widget's own
    // menu handler.
    link_icon_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(link_icon_, &QWidget::customContextMenuRequested, this, [this] {
        // Tested at the time of the click, so the handler may be set after construction; until
        // then a right click does nothing.
        if (link_details_) link_details_();
    });
}

// Null outside the 3 by 11 grid: layer 3 or bar 11 is already too far.
mini_bar* nav_bar::level_bar(int layer, int bar) const {
    if (layer < 0 || layer >= nav_layers || bar < 0 || bar >= nav_layer_bars) return nullptr;
    return bars_[static_cast<size_t>(layer)][static_cast<size_t>(bar)];
}

QWidget* nav_bar::checked_tab() const {
    return group_.checked();
}

void nav_bar::tab_clicked(QWidget* tab) {
    if (tab == tabs_[nav_tab_home]) {
        ui_show_page(page_home, 0);
    } else if (tab == tabs_[nav_tab_media]) {
        ui_show_page(page_player, 0);
    } else if (tab == tabs_[nav_tab_settings]) {
        ui_show_page(page_setting, 0);
    } else {
        // Turns the tab back into its layer number, 0 to 2, which becomes the page's argument.
        for (int layer = 0; layer < nav_layers; ++layer) {
            if (tab != tabs_[static_cast<size_t>(nav_tab_layer1 + layer)]) continue;
            ui_show_page(page_home_layer, layer);
            // Looked up at each click, so a listener registered after the bar was built is heard
            // too.
            shell_context* shell = shell_current();
            if (shell != nullptr && shell->layer_memory) shell->layer_memory(layer);
        }
    }
}

// `tab` indexes tabs_ directly and must be a nav_tab below nav_tab_count. The check moves first
// and the page follows, the order a click has as well.
void nav_bar::choose(int tab) {
    QWidget* t = tabs_[static_cast<size_t>(tab)];
    group_.select(t);
    tab_clicked(t);
}

void nav_bar::link_clicked() {
    ui_show_page(page_home_layer, 0);
    device_list_open();
}

void nav_bar::fader_changed(int cls, int index, double level_db) {
    const std::optional<nav_bar_slot> slot = nav_bar_slot_of(cls, index);
    if (!slot) return;
    // The bar counts steps of the fader table, not decibels: +10 dB is step 90, nav_bar_max, and
    // fills it.
    level_bar(slot->layer, slot->bar)->set_value(value_table_index(vt_fader, level_db));
}

// Picture and colour change together. make_link_icon starts with the offline pair, so the icon is
// right before the first call.
void nav_bar::set_online(bool online) {
    link_icon_->set_source(online ? online_icon : offline_icon);
    link_icon_->set_recolor(online ? theme::green : theme::red);
}

// Translates from the fixed captions, not from the text on show, so the language can change any
// number of times.
void nav_bar::retranslate() {
    for (int tab = 0; tab < nav_tab_count; ++tab)
        captions_[static_cast<size_t>(tab)]->setText(QString::fromUtf8(vk::tr(captions_zh[tab])));
}

// Without a shell context the bar is still built and returned, but nav_bar_get won't find it. A
// later bar takes the place of the earlier one in the context.
QWidget* nav_bar_create(QWidget* parent) {
    auto* bar = new nav_bar(parent);
    if (shell_context* shell = shell_current()) shell->bar = bar;
    return bar;
}

QWidget* nav_bar_get() {
    return bar_slot();
}

void nav_bar_fader_changed(QWidget* bar, int cls, int index, double level_db) {
    if (nav_bar* b = as_bar(bar)) b->fader_changed(cls, index, level_db);
}

void nav_bar_set_online(QWidget* bar, bool online) {
    if (nav_bar* b = as_bar(bar)) b->set_online(online);
}

void nav_bar_retranslate() {
    if (nav_bar* b = bar_slot()) b->retranslate();
}

// Kept in the shell context, not in the bar, so it doesn't depend on a bar existing yet. There is
// one place for it: a new function replaces the last, and an empty one ends the calls.
void nav_bar_set_layer_memory(std::function<void(int)> remember) {
    if (shell_context* shell = shell_current()) shell->layer_memory = std::move(remember);
}

} // namespace vk
