/*
 * Builds the settings page as two columns and keeps the menu, the title and the nested views in
 * step. The constructor creates the widgets with empty labels, puts the entries in a radio group
 * and then fills in the texts. A chosen entry reaches entry_chosen(), which turns the widget back
 * into its index in settings_menu and from that gets the title and the view to show. The same
 * index runs through entries_, labels_ and settings_menu, so the three must keep one order.
 */
#include "pages/settings/setting_page.h"

#include "ui/base/box.h"
#include "ui/base/checkable_box.h"
#include "ui/base/click.h"
#include "ui/base/image_icon.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/layer_arguments.h"
#include "ui/kit/navigation.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/chevron.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int column_width = 200;
constexpr int header_height = 56;
constexpr int entry_height = 64;
constexpr int title_height = 36;
constexpr int symbol_px = 20;
constexpr uint16_t entry_color = 0x763E;
// Opacities run up to 255, so 76 is about 30 % and the separators' 102 is 40 %.
constexpr uint8_t entry_checked_opa = 76;
constexpr int separator_width = 180;
constexpr uint8_t separator_opa = 102;

// The settings views in the nested switcher, in the menu's order.
std::vector<int> view_ids() {
    std::vector<int> ids;
    // Taking the pages from the menu table gives each entry a view in the switcher without a
    // second list to keep in step.
    for (const settings_menu_item& item : settings_menu)
        ids.push_back(item.page);
    return ids;
}

QWidget* separator(QWidget* parent, int width, int height) {
    auto* line = new QWidget(parent);
    box(line).size(width, height).bg(palette::grey, separator_opa);
    return line;
}

QLabel* white_label(QWidget* parent, const QString& text, int font_px) {
    auto* label = new QLabel(text, parent);
    label->setFont(font_get(font_px));
    set_text_color(label, theme::white);
    return label;
}

// A widget that is not among the entries gives 0, the first entry, so the result can be used as an
// index into settings_menu without a check.
int index_of(const std::array<QWidget*, settings_menu_count>& entries, const QWidget* w) {
    for (int i = 0; i < settings_menu_count; ++i)
        if (entries[static_cast<size_t>(i)] == w) return i;
    return 0;
}

} // namespace

setting_view::setting_view(page_services& s, QWidget* host) : page_view(s, host) {
    box(this).pad(4).bg(theme::strip_bg).row();
    setContentsMargins(0, 4, 4, 4);
    build_left(this);
    separator(this, 1, pct(100));
    build_right(this);
    // The entries exist only once build_left() has run. The group then holds the page's one
    // checked entry, which checked_entry() reads.
    for (QWidget* e : entries_)
        group_.add(e);
    group_.set_handler([this](radio_group&, QWidget* e) { entry_chosen(e); });
    // Has to follow both build calls, because it writes to header_title_ and to every label. The
    // title over the view stays empty until enter() or entry_chosen() sets it.
    retranslate();
}

QWidget* setting_view::build_left(QWidget* parent) {
    auto* column = new QWidget(parent);
    box(column).size(column_width, pct(100)).column(4);
    build_header(column);
    build_menu(column);
    return column;
}

// The back area: an angle pointing left and the page's title; a click goes
// back to the layer page.
void setting_view::build_header(QWidget* column) {
    header_ = new QWidget(column);
    box(header_).size(pct(100), header_height).row(8, flex_align::start, flex_align::center);
    header_->setContentsMargins(12, 0, 0, 0);
    new chevron(header_, chevron::direction::left, symbol_px, theme::white);
    header_title_ = white_label(header_, QString(), 32);
    on_click(header_, [this] {
        ui_show_page(page_home_layer, layer_argument_last);
        mixer_lights_reset(services());
    });
}

void setting_view::build_menu(QWidget* column) {
    auto* menu = new QWidget(column);
    box(menu).size(pct(100), grow()).column();
    for (int i = 0; i < settings_menu_count; ++i) {
        entries_[static_cast<size_t>(i)] = build_entry(menu, i);
        // Lines go only between entries: with five entries, i = 4 fails the test and four lines
        // are drawn.
        if (i + 1 < settings_menu_count) separator(menu, separator_width, 1);
    }
}

// Icon, label and an angle pointing right at the far end. The content sits
// in an inner row, whose paddings the entry's checked style leaves alone.
QWidget* setting_view::build_entry(QWidget* menu, int index) {
    // Both states have the same colour and differ in opacity alone: at 0 an unchecked entry shows
    // the strip behind it.
    auto* entry = new checkable_box(menu, {entry_color, 0}, {entry_color, entry_checked_opa});
    box(entry).size(pct(100), entry_height).row();
    auto* row = new QWidget(entry);
    box(row).size(grow(), pct(100)).row(8, flex_align::start, flex_align::center);
    row->setContentsMargins(12, 0, 8, 0);
    // Mouse events pass through the row and everything in it, so a click on the icon or the label
    // lands on the entry, which is the widget that can be checked.
    row->setAttribute(Qt::WA_TransparentForMouseEvents);
    new image_icon(row, settings_menu[index].icon, theme::white);
    labels_[static_cast<size_t>(index)] = white_label(row, QString(), 24);
    // An empty box that takes the spare width and so pushes the angle to the far end.
    box(new QWidget(row)).size(grow(), pct(100));
    new chevron(row, chevron::direction::right, symbol_px, theme::white);
    return entry;
}

void setting_view::build_right(QWidget* parent) {
    auto* right = new QWidget(parent);
    box(right).size(grow(), pct(100)).column();
    right->setContentsMargins(4, 0, 0, 0);
    auto* bar = new QWidget(right);
    box(bar).size(pct(100), title_height).row(0, flex_align::center, flex_align::center);
    title_ = white_label(bar, QString(), 22);
    title_->setAlignment(Qt::AlignCenter);
    auto* content = new QWidget(right);
    box(content).size(pct(100), grow());
    views_ = view_switcher_create(content, view_ids());
    nest(views_);
}

void setting_view::retranslate() {
    header_title_->setText(ui_tr("设置"));
    for (int i = 0; i < settings_menu_count; ++i)
        labels_[static_cast<size_t>(i)]->setText(
            QString::fromStdString(settings_view_title(settings_menu[i].page)));
}

// For example, the third entry has index 2, which gives page_network: its name becomes the title
// and its view is shown.
void setting_view::entry_chosen(QWidget* entry) {
    const int page = settings_menu[index_of(entries_, entry)].page;
    title_->setText(QString::fromStdString(settings_view_title(page)));
    view_switcher_show(views_, page, 0);
}

// The view shown last has been entered again (nest); then the scenes view is
// shown, so every entry into the page begins on the scenes.
void setting_view::enter() {
    // The language may have changed since the page was last shown, so the texts are set again on
    // each entry.
    retranslate();
    group_.select(entries_[0]);
    // Title and view are set here directly, so the outcome does not depend on whether select()
    // runs the group's handler.
    title_->setText(QString::fromStdString(settings_view_title(page_set_mode)));
    view_switcher_show(views_, page_set_mode, 0);
}

} // namespace vk
