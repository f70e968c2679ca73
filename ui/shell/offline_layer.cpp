/*
 * Dims the page area and places a status badge, using two sibling widgets on the surface. The
 * layer filters the page area's events to copy its geometry, and each such change, like each new
 * text, places the badge again: in the navigation bar's free stretch if there is room, else over
 * the page. One layer lives in the shell context's slot; showing creates or reuses it, and hiding
 * deletes it together with its badge.
 */
#include "ui/shell/offline_layer.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "ui/base/colors.h"
#include "ui/base/fonts.h"
#include "ui/base/layer_order.h"
#include "ui/base/layout_marks.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/shell_context.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/base/ui_surface.h"
#include "ui/shell/nav_bar.h"
#include "ui/shell/ui_root.h"

namespace vk {

namespace {

constexpr int dim_alpha = 140; // of 255: the pages stay readable, plainly inactive
constexpr int badge_top = 16;
constexpr int badge_pad_x = 16;
constexpr int badge_margin = 6; // from the tabs, the tools and the bar's edges
constexpr int badge_height = 56;
constexpr int badge_radius = 10;
constexpr int badge_border = 2;
constexpr int badge_font_max_px = 24;
constexpr int badge_font_min_px = 14;
constexpr int text_flags = Qt::AlignCenter | Qt::TextWordWrap;

// A rounded panel with a coloured rim and the text in the largest font
// (24 ... 14 pixels, wrapped) that fits inside.
class badge_widget : public QWidget {
public:
    explicit badge_widget(QWidget* surface) : QWidget(surface) {
        // The geometry is set by hand in place_badge, so a layout on the surface must leave this
        // widget alone.
        obj_set_ignore_layout(this);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        layout_mark_whole(this);
    }
    void set(const QString& text, uint16_t border_color) {
        text_ = text;
        border_color_ = border_color;
        update();
    }
    // Keeps the text clear of the rim and the rounded sides: a badge of 400 by 52 leaves 368 by
    // 48.
    QRect text_rect() const {
        return rect().adjusted(badge_pad_x, badge_border, -badge_pad_x, -badge_border);
    }
    // The largest font whose wrapped text fits the badge.
    QFont text_font() const {
        QFont f = font_get(badge_font_min_px);
        for (int px = badge_font_max_px; px > badge_font_min_px; px -= 2) {
            f = font_get(px);
            // The text wraps at the rectangle's width, so a size fails when the lines get too high
            // or a single word is too wide.
            const QRect need = QFontMetrics(f).boundingRect(text_rect(), text_flags, text_);
            if (text_rect().contains(need)) break;
        }
        return f;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The pen is centred on the outline, so an inset of half its width, 1 pixel, keeps the
        // whole rim inside the widget.
        const qreal half = badge_border / 2.0;
        p.setPen(QPen(color565(border_color_), badge_border));
        p.setBrush(color565(theme::panel));
        p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), badge_radius,
                          badge_radius);
        // Chosen at each paint, so a resized badge needs no separate call to adapt its font.
        p.setFont(text_font());
        p.setPen(color565(theme::white));
        p.drawText(text_rect(), text_flags, text_);
    }

private:
    QString text_;
    uint16_t border_color_ = 0;
};

// The navigation bar's stretch between its last tab and its tools, in the
// surface's coordinates; empty without a bar.
QRect free_bar_stretch(QWidget* surface) {
    auto* bar = dynamic_cast<nav_bar*>(nav_bar_get());
    // A bar in another window has no place in the surface's coordinates, and a hidden one offers
    // no visible stretch; both count as no bar.
    if (bar == nullptr || bar->window() != surface->window() || !bar->isVisible()) return {};
    const QWidget* last = bar->tab(nav_tab_count - 1);
    const int left = last->mapTo(surface, QPoint(last->width(), 0)).x() + badge_margin;
    const QWidget* tools = bar->tools();
    const QRect used = tools->childrenRect();
    // childrenRect leaves out hidden children. With no tool visible the stretch runs to the right
    // edge of the tools row, otherwise to the leftmost tool.
    const int tools_left =
        tools->mapTo(surface, QPoint(used.isEmpty() ? tools->width() : used.left(), 0)).x();
    const int top = bar->mapTo(surface, QPoint(0, 0)).y() + badge_margin;
    // QRect's corner points are inclusive, hence the two -1. A 64-pixel bar at y 0 gives top 6 and
    // bottom 57, a height of 52.
    return QRect(QPoint(left, top),
                 QPoint(tools_left - badge_margin - 1, top + bar->height() - 2 * badge_margin - 1));
}

} // namespace

// The badge is a child of the surface, not of this layer: as a child it would be clipped to the
// page area and could not lie over the navigation bar.
offline_layer::offline_layer(QWidget* surface, QWidget* page_area)
    : QWidget(surface), page_area_(page_area), badge_(new badge_widget(surface)) {
    obj_set_ignore_layout(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    layer_assign(this, surface_layer::offline);
    if (page_area != nullptr) page_area->installEventFilter(this);
    // The event filter reports only later changes, so the first placement is made here.
    follow_page_area();
    badge_->show();
}

// The surface owns the badge, so it would outlive the layer without this. If the surface has
// already deleted it, the QPointer is null and nothing happens.
offline_layer::~offline_layer() {
    delete badge_;
}

void offline_layer::set_text(const QString& text, uint16_t border_color) {
    if (text == text_ && border_color == border_color_) return;
    text_ = text;
    border_color_ = border_color;
    static_cast<badge_widget*>(badge_.data())->set(text, border_color);
    place_badge();
}

// In the bar's free stretch; over the page's top when there is none.
void offline_layer::place_badge() {
    if (badge_ == nullptr) return;
    QRect r = free_bar_stretch(parentWidget());
    // At 32 pixels or less the side padding leaves no room for text; an empty rectangle, width 0,
    // ends up here too. The fallback is the text's width at 24 pixels plus 64, centred over the
    // page area: a 200-pixel text over a 1000-pixel area at x 0 gives a width of 264 at x 368.
    if (r.width() <= 2 * badge_pad_x) {
        const int width =
            QFontMetrics(font_get(badge_font_max_px)).horizontalAdvance(text_) + 4 * badge_pad_x;
        r = QRect(geometry().left() + (this->width() - width) / 2, geometry().top() + badge_top,
                  width, badge_height);
    }
    badge_->setGeometry(r);
    badge_->raise();
}

void offline_layer::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, dim_alpha));
}

// The badge stays in front of whatever the layer is raised over.
bool offline_layer::event(QEvent* e) {
    // Raising the badge sends the event to the badge, not to this layer, so it doesn't loop.
    if (e->type() == QEvent::ZOrderChange && badge_ != nullptr) badge_->raise();
    return QWidget::event(e);
}

bool offline_layer::eventFilter(QObject* watched, QEvent* e) {
    if (watched == page_area_ && (e->type() == QEvent::Resize || e->type() == QEvent::Move))
        follow_page_area();
    // The event is only watched, not consumed, so the page area still handles it.
    return QWidget::eventFilter(watched, e);
}

void offline_layer::follow_page_area() {
    QWidget* surface = parentWidget();
    if (page_area_ == nullptr || surface == nullptr) return;
    // The page area may sit deeper than a direct child of the surface, so its position has to be
    // mapped, not copied.
    setGeometry(QRect(page_area_->mapTo(surface, QPoint(0, 0)), page_area_->size()));
    place_badge();
}

offline_layer* offline_layer_show(const QString& text, uint16_t border_color) {
    shell_context* shell = shell_current();
    if (shell == nullptr) return nullptr;
    QPointer<offline_layer>& slot = shell->offline;
    if (slot == nullptr) {
        QWidget* surface = ui_surface();
        if (surface == nullptr) return nullptr;
        slot = new offline_layer(surface, ui_root_switcher());
        slot->show();
        ui_bring_to_front(slot);
    }
    slot->set_text(text, border_color);
    return slot;
}

// The slot is a QPointer and clears itself on deletion, so the next show builds a new layer. With
// none shown this deletes null, which does nothing.
void offline_layer_hide() {
    delete offline_layer_get();
}

offline_layer* offline_layer_get() {
    shell_context* shell = shell_current();
    return shell != nullptr ? shell->offline.data() : nullptr;
}

} // namespace vk
