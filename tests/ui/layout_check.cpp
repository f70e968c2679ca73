/*
 * Renders each shown widget by itself into a paint device that keeps text boxes and opaque fills
 * in place of pixels, then compares the widgets' marks with the texts. Positions are in window
 * coordinates, and one counter in the engine numbers texts, fills and marks, so their paint order
 * can be compared across widgets. This needs the widgets recorded in stacking order, with the
 * owner and its visible part set before each render. A fill numbered after a text or mark can take
 * it out of the comparison.
 */
#include "layout_check.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <memory>

#include "ui/base/layout_marks.h"

namespace vk::test {

namespace {

// An opaque fill in window coordinates, in painting order.
struct painted_fill {
    QPainterPath area;
    const QWidget* owner;
    int order;
};

struct ordered_text {
    painted_text text;
    int order;
};

// Records what is painted instead of drawing it: texts with their ink
// boxes, and opaque fills (what hides the texts painted before them).
class recording_engine : public QPaintEngine {
public:
    recording_engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Empty because brush, clip, opacity and transform are read from painter() when something is
    // drawn.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(at);
        // Rounded outwards to whole pixels: ink from 10.3 to 20.6 becomes 10 to 21, so a partly
        // inked pixel still counts.
        const QRect box = clipped(painter()->deviceTransform().mapRect(ink)).toAlignedRect();
        if (box.isEmpty()) return;
        texts.push_back({{item.text(), box, owner}, order++});
    }
    void drawRects(const QRect* rects, int count) override {
        for (int i = 0; i < count; ++i)
            fill(path_of(QRectF(rects[i])));
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i)
            fill(path_of(rects[i]));
    }
    void drawPath(const QPainterPath& path) override { fill(path); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        // An open line encloses nothing, so it cannot hide a text.
        if (mode == PolylineMode) return;
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        QPainterPath path;
        path.addPolygon(polygon);
        fill(path);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
        if (mode == PolylineMode) return;
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << QPointF(points[i]);
        QPainterPath path;
        path.addPolygon(polygon);
        fill(path);
    }

    const QWidget* owner = nullptr;
    QRectF visible; // the owner's visible part, window coordinates
    int order = 0;
    std::vector<ordered_text> texts;
    std::vector<painted_fill> fills;

private:
    static QPainterPath path_of(const QRectF& r) {
        QPainterPath p;
        p.addRect(r);
        return p;
    }
    QRectF clipped(const QRectF& r) const {
        QRectF out = r & visible;
        // The clip is in the painter's own coordinates and has to be mapped before it can cut a
        // window rectangle; a clip of another shape counts as its bounding rectangle.
        if (painter()->hasClipping())
            out &= painter()->deviceTransform().mapRect(painter()->clipBoundingRect());
        return out;
    }
    void fill(const QPainterPath& path) {
        const QBrush brush = painter()->brush();
        // Only a solid, fully opaque brush hides what is below; outlines without a brush,
        // patterns, gradients and translucent fills are left out.
        if (brush.style() != Qt::SolidPattern || brush.color().alpha() < 255 ||
            painter()->opacity() < 1.0)
            return;
        QPainterPath area = painter()->deviceTransform().map(path);
        const QRectF whole = area.boundingRect();
        const QRectF shown = clipped(whole);
        if (shown.isEmpty()) return;
        // The path is intersected only if the clip cuts it; otherwise its exact shape is kept as
        // mapped.
        if (shown != whole) {
            QPainterPath bounds;
            bounds.addRect(shown);
            area = area.intersected(bounds);
        }
        fills.push_back({area, owner, order++});
    }
};

// A paint device of the window's size whose painting is recorded.
class recording_device : public QPaintDevice {
public:
    explicit recording_device(const QWidget* window)
        : size_(window->size()), dpi_x_(window->logicalDpiX()), dpi_y_(window->logicalDpiY()) {}

    QPaintEngine* paintEngine() const override { return &engine_; }
    recording_engine& engine() { return engine_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            // 25.4 mm to the inch in whole numbers: 960 pixels at 96 dpi give 960 * 254 / 960 =
            // 254 mm.
            return size_.width() * 254 / (10 * dpi_x_);
        case PdmHeightMM:
            return size_.height() * 254 / (10 * dpi_y_);
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return dpi_x_;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return dpi_y_;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            // At a ratio of 1 the recorded device coordinates are the window's logical ones, which
            // the mark boxes use too.
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize size_;
    int dpi_x_;
    int dpi_y_;
    // Mutable because paintEngine() is const yet has to hand out a pointer the painter can change.
    mutable recording_engine engine_;
};

// The part of `w` its ancestors show, in window coordinates.
QRect visible_rect(const QWidget* w) {
    const QWidget* window = w->window();
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    // Each ancestor cuts the rectangle further: a widget at x 90, 20 wide, in a parent 100 wide at
    // x 0 keeps 10 pixels. The window itself is applied last.
    for (const QWidget* a = w->parentWidget(); a != nullptr && a != window; a = a->parentWidget())
        r &= QRect(a->mapTo(window, QPoint(0, 0)), a->size());
    return r & window->rect();
}

// The shown widgets under `root` in painting order (each before its
// children, children bottom to top).
void in_painting_order(QWidget* root, std::vector<QWidget*>& out) {
    out.push_back(root);
    for (QObject* o : root->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Qt keeps children in stacking order, so the list order is enough. A hidden child drops
        // its whole subtree, and child windows are left out because they paint on their own
        // surface.
        if (w != nullptr && !w->isWindow() && w->isVisible()) in_painting_order(w, out);
    }
}

// Paints `w` alone into the recorder, at its place in the window.
void record(recording_device& device, QWidget* w) {
    recording_engine& e = device.engine();
    e.owner = w;
    e.visible = visible_rect(w);
    if (e.visible.isEmpty()) return;
    // Empty flags leave out DrawChildren; otherwise a child's texts would be recorded here under
    // the wrong owner and again on its own turn.
    w->render(&device, w->mapTo(w->window(), QPoint(0, 0)), QRegion(), QWidget::RenderFlags());
}

struct placed_mark {
    QRect box;
    const QWidget* owner;
    bool whole;
    int order;
};

// Hidden by an opaque fill painted after `order`; what the mark itself
// paints does not hide a text from it.
bool hidden_later(const std::vector<painted_fill>& fills, const QRect& box, int order,
                  const QWidget* mark_owner) {
    // One fill must contain the whole box: two fills that each cover half of it do not hide it.
    for (const painted_fill& f : fills)
        if (f.order > order && f.owner != mark_owner && f.area.contains(QRectF(box))) return true;
    return false;
}

// For a mark that is not whole, the text's centre decides: with a mark over x 10 to 29, the
// owner's text over 25 to 44 has its centre at 34 and is still checked.
bool own_letters(const placed_mark& m, const painted_text& t) {
    return t.owner == m.owner && (m.whole || m.box.contains(t.box.center()));
}

std::string describe(const placed_mark& m, const painted_text& t) {
    const QString what = QString::fromLatin1(m.owner->metaObject()->className());
    const QString by = QString::fromLatin1(t.owner->metaObject()->className());
    // Each arg call fills the lowest number left, so the calls must keep this order; the one with
    // two strings fills %6 and %7 together.
    return QStringLiteral("%1 at (%2,%3 %4x%5) over '%6' of %7 at (%8,%9 %10x%11)")
        .arg(what)
        .arg(m.box.x())
        .arg(m.box.y())
        .arg(m.box.width())
        .arg(m.box.height())
        .arg(t.text, by)
        .arg(t.box.x())
        .arg(t.box.y())
        .arg(t.box.width())
        .arg(t.box.height())
        .toStdString();
}

} // namespace

std::vector<painted_text> texts_painted_by(QWidget* w) {
    recording_device device(w->window());
    record(device, w);
    std::vector<painted_text> out;
    for (const ordered_text& t : device.engine().texts)
        out.push_back(t.text);
    return out;
}

std::vector<std::string> layout_overlaps(QWidget* root) {
    std::vector<QWidget*> widgets;
    in_painting_order(root, widgets);
    // One device serves all widgets, so the counter runs on from one to the next.
    recording_device device(root->window());
    recording_engine& e = device.engine();
    std::vector<placed_mark> marks;
    for (QWidget* w : widgets) {
        // Recorded before its marks are numbered, so a mark comes after everything its own widget
        // paints and only a later widget can hide it.
        record(device, w);
        const QPoint origin = w->mapTo(w->window(), QPoint(0, 0));
        for (const QRect& part : layout_marks(w)) {
            const QRect box = part.translated(origin) & visible_rect(w);
            if (!box.isEmpty()) marks.push_back({box, w, layout_mark_is_whole(w), e.order++});
        }
    }
    std::vector<std::string> out;
    for (const placed_mark& m : marks) {
        if (hidden_later(e.fills, m.box, m.order, nullptr)) continue;
        for (const ordered_text& t : e.texts) {
            if (own_letters(m, t.text) || !m.box.intersects(t.text.box)) continue;
            // Passing the mark's owner keeps its own background from excusing it: with a text at
            // 3, a badge's fill at 5 and its mark at 6, the fill is skipped and the overlap
            // reported.
            if (hidden_later(e.fills, t.text.box, t.order, m.owner)) continue;
            out.push_back(describe(m, t.text));
        }
    }
    return out;
}

} // namespace vk::test
