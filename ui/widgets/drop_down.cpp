/*
 * Keeps options and selection in the box, and shows the list as a separate widget that exists only
 * while open. open() creates it on the surface, where it takes its font and geometry from the
 * owner once but reads options and colours at each paint. A click on a row goes back through
 * option_clicked(), which selects, closes and then emits. list_ doubles as the open state, so
 * close() clears it at once although the widget is deleted later.
 */
#include "ui/widgets/drop_down.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/base/colors.h"
#include "ui/base/elided_label.h"
#include "ui/base/label_helpers.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/toast.h"
#include "ui/base/ui_surface.h"

namespace vk {

namespace {

constexpr int arrow_width = 16;
constexpr int arrow_gap = 8;
constexpr int list_radius = 4;
constexpr uint16_t list_border = 0x8410;

void draw_down_arrow(QPainter& p, QRect area, const QColor& color) {
    const QPoint c = area.center();
    const int half = arrow_width / 2;
    p.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPoint points[] = {{c.x() - half, c.y() - half / 2},
                             {c.x(), c.y() + half / 2},
                             {c.x() + half, c.y() - half / 2}};
    p.drawPolyline(points, 3);
}

// A soft shadow around `r`: rounded rectangles fading out over `spread` pixels.
void draw_shadow(QPainter& p, const QRect& r, int spread) {
    p.setPen(Qt::NoPen);
    // For a spread of 20 this draws ten layers, grown by 20, 18 ... 2 pixels and shifted 5 down.
    // Their faint alphas add up towards the box, which makes the fade.
    for (int i = spread; i > 0; i -= 2) {
        p.setBrush(QColor(0, 0, 0, 6));
        p.drawRoundedRect(r.adjusted(-i, -i + spread / 4, i, i + spread / 4), list_radius + i,
                          list_radius + i);
    }
}

} // namespace

drop_down::drop_down(QWidget* parent) : QWidget(parent), list_font_(font()) {}

drop_down::~drop_down() {
    // The list is a child of the surface, not of this widget, so it would otherwise outlive its
    // owner and keep a dangling owner_.
    close();
}

void drop_down::set_options(const QStringList& options) {
    options_ = options;
    if (selected_ >= options_.size()) selected_ = 0;
    // An open list sized its box for the old number of options, so it is closed instead of
    // updated.
    close();
    updateGeometry();
    update();
}

void drop_down::set_fit_texts(const QStringList& texts) {
    fit_texts_ = texts;
    updateGeometry();
}

void drop_down::set_min_width(int px) {
    min_width_ = px;
    updateGeometry();
}

void drop_down::set_selected(int index) {
    if (index < 0 || index >= options_.size()) return;
    selected_ = index;
    update();
}

QString drop_down::selected_text() const {
    // selected_ stays 0 when there are no options, hence the check.
    return selected_ < options_.size() ? options_[selected_] : QString();
}

void drop_down::set_list_style(uint16_t bg, uint16_t text, uint16_t selected_bg,
                               const QFont& font) {
    list_bg_ = bg;
    list_text_ = text;
    list_selected_ = selected_bg;
    list_font_ = font;
}

void drop_down::open() {
    QWidget* surface = ui_surface() != nullptr ? ui_surface() : window();
    if (is_open() || options_.isEmpty() || surface == nullptr) return;
    list_ = new drop_down_list(this, surface);
    list_->show();
    ui_bring_to_front(list_);
}

void drop_down::close() {
    if (list_ == nullptr) return;
    list_->hide();
    // close() can be called from the list's own mouse handlers; deleting it directly would destroy
    // it while they still run.
    list_->deleteLater();
    list_ = nullptr;
    update();
}

void drop_down::option_clicked(int index) {
    set_selected(index);
    close();
    // Emitted last, so a receiver sees the new selection and a closed list, and may replace the
    // options or open it again.
    emit chosen(index);
}

QSize drop_down::sizeHint() const {
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (const QStringList* texts : {&options_, &fit_texts_})
        for (const QString& text : *texts)
            widest = std::max(widest, metrics.horizontalAdvance(text));
    // Rounded up with a pixel to spare: the eliding compares unrounded widths.
    const int text_width = static_cast<int>(std::ceil(widest)) + 1;
    const QMargins m = contentsMargins();
    // Without margins, a widest text of 80.3 pixels gives 82 + 8 + 16 = 106. label_rect() takes
    // off the same gap and arrow width, so the two must change together.
    const int width = m.left() + m.right() + text_width + arrow_gap + arrow_width;
    return {std::max(width, min_width_), m.top() + m.bottom() + QFontMetrics(font()).height()};
}

QRect drop_down::label_rect() const {
    return contentsRect().adjusted(0, 0, -(arrow_width + arrow_gap), 0);
}

bool drop_down::shows_whole(const QString& text) const {
    return elide_line(font(), text, label_rect().width()) == text;
}

void drop_down::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect c = contentsRect();
    const QColor text = palette().color(QPalette::WindowText);
    // QRect::right() is the last pixel inside, hence the + 1: for contents 0 ... 99 the arrow
    // covers 84 ... 99.
    const QRect arrow(c.right() - arrow_width + 1, c.top(), arrow_width, c.height());
    p.setPen(text);
    p.setFont(font());
    const QRect label = label_rect();
    draw_label_vcentered(p, label, elide_line(font(), selected_text(), label.width()));
    draw_down_arrow(p, arrow, text);
}

void drop_down::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return e->ignore();
    pressed_ = true;
}

void drop_down::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !pressed_) return e->ignore();
    pressed_ = false;
    // Letting go outside the box cancels the click.
    if (!rect().contains(e->position().toPoint())) return;
    if (is_open())
        close();
    else
        open();
}

drop_down_list::drop_down_list(drop_down* owner, QWidget* surface)
    : QWidget(surface), owner_(owner) {
    obj_set_ignore_layout(this);
    setGeometry(surface->rect());
    setFont(owner->list_font_);
    row_height_ = QFontMetrics(font()).height() + 2 * drop_down::list_row_pad;
    const QPoint below = owner->mapTo(surface, QPoint(0, owner->height()));
    // The 2 extra pixels are the border above and below the rows, which option_rect() skips by
    // starting 1 pixel in. A font 20 pixels high gives rows of 44, so three options need 134.
    const int height = row_height_ * static_cast<int>(owner->options().size()) + 2;
    box_ = QRect(below.x(), below.y(), owner->width(), height);
    // A list that would pass the layer's bottom goes above the drop-down instead. On a layer 600
    // high, with the box's top at 500 and its bottom edge at 540, a list of 134 would end at 673,
    // so it is moved to 366 ... 499.
    if (box_.bottom() > rect().bottom()) box_.moveBottom(owner->mapTo(surface, QPoint()).y() - 1);
}

QRect drop_down_list::option_rect(int index) const {
    return {box_.left() + 1, box_.top() + 1 + index * row_height_, box_.width() - 2, row_height_};
}

int drop_down_list::option_at(QPoint p) const {
    for (int i = 0; i < owner_->options().size(); ++i)
        if (option_rect(i).contains(p)) return i;
    return -1;
}

void drop_down_list::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    draw_shadow(p, box_, drop_down::list_shadow);
    // Opaque: the page's text must not show through the options.
    p.setBrush(color565(owner_->list_bg_));
    p.setPen(QPen(color565(list_border), 1));
    // The half-pixel inset centres the 1-pixel pen on whole pixels, which keeps the antialiased
    // border sharp.
    p.drawRoundedRect(QRectF(box_).adjusted(0.5, 0.5, -0.5, -0.5), list_radius, list_radius);
    p.setFont(font());
    for (int i = 0; i < owner_->options().size(); ++i) {
        const QRect row = option_rect(i);
        if (i == owner_->selected()) p.fillRect(row, color565(owner_->list_selected_));
        p.setPen(color565(owner_->list_text_));
        const QRect text = row.adjusted(drop_down::list_row_pad, 0, -drop_down::list_row_pad, 0);
        draw_label_vcentered(p, text, elide_line(font(), owner_->options()[i], text.width()));
    }
}

void drop_down_list::mousePressEvent(QMouseEvent* e) {
    pressed_ = option_at(e->position().toPoint());
    if (pressed_ < 0) owner_->close(); // outside the options
}

void drop_down_list::mouseReleaseEvent(QMouseEvent* e) {
    const int index = option_at(e->position().toPoint());
    // Press and release must hit the same option; sliding to another one selects nothing and
    // leaves the list open.
    if (index >= 0 && index == pressed_) owner_->option_clicked(index);
    // Still valid after option_clicked(), since close() only schedules this widget's deletion.
    pressed_ = -1;
}

} // namespace vk
