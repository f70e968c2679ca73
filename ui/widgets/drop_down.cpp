#include "ui/widgets/drop_down.h"

#include <QAbstractItemView>
#include <QListView>
#include <QPainter>

#include "ui/fonts.h"

namespace vk {

namespace {

// Padding left/right 4, top/bottom 2, radius 4, no border; the list square
// with a 1-pixel border, its chosen row in the blue of checked controls.
constexpr char box_style[] =
    "QComboBox{background:#FFFFFF;color:#212121;border:none;border-radius:4px;"
    "padding:2px 4px 2px 4px;}"
    "QComboBox::drop-down{border:none;width:24px;}"
    "QComboBox::down-arrow{image:none;width:0;height:0;border:none;}";
constexpr char list_style[] =
    "QListView{background:#FFFFFF;color:#212121;border:1px solid #9E9E9E;border-radius:0;"
    "outline:0;}"
    "QListView::item{padding:4px;}"
    "QListView::item:selected{background:#2196F3;color:#FFFFFF;}";

constexpr int arrow_area = 24;  // the drop-down area at the right
constexpr qreal arrow_half = 5; // half the chevron's width
constexpr qreal arrow_pen = 2;
constexpr QRgb arrow_color = 0x212121;

} // namespace

drop_down::drop_down(QWidget* parent) : QComboBox(parent) {
    setFont(font_24());
    setStyleSheet(box_style);
    auto* list = new QListView(this);
    list->setFont(font_20());
    list->setStyleSheet(list_style);
    setView(list);
    setMaxVisibleItems(10);
}

void drop_down::set_options(const std::vector<std::string>& options) {
    clear();
    for (const std::string& o : options)
        addItem(QString::fromStdString(o));
}

} // namespace vk

namespace vk {

// The box as the style draws it, then a chevron pointing down in its
// drop-down area.
void drop_down::paintEvent(QPaintEvent* e) {
    QComboBox::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(arrow_color), arrow_pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c(width() - arrow_area / 2.0, height() / 2.0);
    const QPointF points[] = {c + QPointF(-arrow_half, -arrow_half / 2),
                              c + QPointF(0, arrow_half / 2),
                              c + QPointF(arrow_half, -arrow_half / 2)};
    p.drawPolyline(points, 3);
}

} // namespace vk
