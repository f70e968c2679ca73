/*
 * Shows the shortcut table on a panel over a dimmed surface. The constructor lays out the rows
 * from key_map() and registers the overlay as an input layer with its own close and key handling.
 * key_map_overlay_toggle opens or closes it, and the shell context holds the pointer that tells
 * which of the two is due.
 */
#include "ui/shell/key_map_overlay.h"

#include <QLabel>

#include "ui/base/box.h"
#include "ui/base/input_gate.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/shell_context.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/base/ui_surface.h"
#include "ui/base/ui_tr.h"
#include "ui/shell/key_map.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr uint8_t dim_opacity = 178;
constexpr int panel_pad = 32;
constexpr int panel_radius = 12;
constexpr int row_gap = 6;
constexpr int keys_width = 150;
constexpr int what_width = 400;
constexpr int column_gap = 48;

QLabel* make_text(QWidget* parent, const QString& text, const QFont& font, uint16_t color) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    set_text_color(label, color);
    return label;
}

} // namespace

key_map_overlay::key_map_overlay(QWidget* surface) : QWidget(surface) {
    obj_set_ignore_layout(this);
    setObjectName(QStringLiteral("key_map_overlay"));
    box(this)
        .size(pct(100), pct(100))
        .bg(theme::black, dim_opacity)
        .column(0, flex_align::center, flex_align::center);
    panel_ = new QWidget(this);
    box(panel_)
        .size(content, content)
        .pad(panel_pad)
        .bg(theme::panel)
        .radius(panel_radius)
        .border(1, theme::white)
        .column(row_gap);
    make_text(panel_, ui_tr("键盘快捷键"), font_32(), theme::white);
    // Two columns side by side, so every binding fits the screen's height.
    auto* columns = new QWidget(panel_);
    box(columns).size(content, content).row(column_gap);
    // Rounded up so that an odd count still fits two columns: 23 bindings give 12 per column, so
    // new columns start at i = 0 and i = 12 and the second holds 11.
    const int per_column = (key_binding_count + 1) / 2;
    QWidget* column = nullptr;
    for (int i = 0; i < key_binding_count; ++i) {
        if (i % per_column == 0) {
            column = new QWidget(columns);
            box(column).size(content, content).column(row_gap);
        }
        const key_binding& b = key_map()[static_cast<size_t>(i)];
        add_row(column, b.keys, b.what);
    }
    make_text(panel_, ui_tr("按F1或Esc关闭"), font_20(), theme::caption);
    setGeometry(surface->rect());
    // The second argument is the layer's close action, the third its own key handler. The handler
    // compares with the table's show_map row, so the key that opens the map also closes it if the
    // binding changes; false leaves other keys unhandled.
    input_layer_add(this, key_map_overlay_close, [](int key) {
        if (key != key_binding_of(key_action::show_map).key) return false;
        key_map_overlay_close();
        return true;
    });
}

void key_map_overlay::add_row(QWidget* parent, const char* keys, const char* what) {
    auto* row = new QWidget(parent);
    box(row).size(content, content).row(16, flex_align::start, flex_align::center);
    // Key names are shown as they stand in the table, in UTF-8 for the arrows; only the
    // description goes through translation.
    QLabel* k = make_text(row, QString::fromUtf8(keys), font_20(), theme::yellow);
    box(k).width(keys_width);
    QLabel* w = make_text(row, ui_tr(what), font_20(), theme::white);
    w->setWordWrap(true);
    box(w).width(what_width);
}

// Qt passes a press that a child leaves unused on to its parent, so such presses on the panel
// close the map too.
void key_map_overlay::mousePressEvent(QMouseEvent*) {
    key_map_overlay_close();
}

void key_map_overlay_toggle() {
    if (key_map_overlay_shown() != nullptr) {
        key_map_overlay_close();
        return;
    }
    QWidget* surface = ui_surface();
    shell_context* shell = shell_current();
    if (surface == nullptr || shell == nullptr) return;
    auto* overlay = new key_map_overlay(surface);
    // Stored so that the next toggle finds this overlay and closes it instead of opening a second
    // one.
    shell->key_map = overlay;
    overlay->show();
    ui_bring_to_front(overlay);
}

// Deleted later: this may run inside the overlay's own event handling.
void key_map_overlay_close() {
    shell_context* shell = shell_current();
    if (shell == nullptr) return;
    key_map_overlay* overlay = shell->key_map.data();
    // Cleared before the deferred deletion, so the overlay counts as closed at once: a second
    // close finds null and returns, and a toggle right after opens a new overlay.
    shell->key_map = nullptr;
    if (overlay == nullptr) return;
    // Hidden now, because the deletion waits for the event loop and the overlay would stay visible
    // until then.
    overlay->hide();
    overlay->deleteLater();
}

key_map_overlay* key_map_overlay_shown() {
    shell_context* shell = shell_current();
    return shell != nullptr ? shell->key_map.data() : nullptr;
}

} // namespace vk
