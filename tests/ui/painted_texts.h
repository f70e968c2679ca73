// The texts a widget tree shows: it is rendered onto a device whose paint
// engine keeps every text item instead of drawing it, so texts that custom
// widgets paint themselves are found as well as those of labels and buttons.
// Each text comes with its box on the surface.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextDocument>
#include <QWidget>
#include <vector>

namespace vk::test {

struct painted_text {
    QString text;
    QRectF box; // on the rendered widget
};

class text_recording_engine : public QPaintEngine {
public:
    text_recording_engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
    }
    // Only texts are kept; the other primitives draw nothing (the defaults
    // of the polygon pair call each other).
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QString text = item.text();
        if (text.trimmed().isEmpty()) return;
        const QRectF box(p.x(), p.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        texts.push_back({text, transform_.mapRect(box)});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<painted_text> texts;

private:
    QTransform transform_;
};

class text_recording_device : public QPaintDevice {
public:
    explicit text_recording_device(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<painted_text>& texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return 1 * QPaintDevice::devicePixelRatioFScale();
        default:
            return size_.width() * 254 / 96 / 10; // millimetres
        }
    }

private:
    QSize size_;
    mutable text_recording_engine engine_;
};

// Every text `root` paints, plus the texts of its visible labels and buttons
// (a widget drawn through a graphics effect reaches the engine as a picture).
inline std::vector<painted_text> visible_texts(QWidget* root) {
    text_recording_device device(root->size());
    root->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    std::vector<painted_text> out = device.texts();
    auto shown = [root](QWidget* w) { return w->isVisibleTo(root) && w->isVisible(); };
    auto box_of = [root](QWidget* w) { return QRectF(QRect(w->mapTo(root, QPoint()), w->size())); };
    for (QLabel* l : root->findChildren<QLabel*>()) {
        if (!shown(l) || l->text().isEmpty()) continue;
        QString text = l->text();
        if (l->textFormat() == Qt::RichText || Qt::mightBeRichText(text)) {
            QTextDocument doc;
            doc.setHtml(text);
            text = doc.toPlainText();
        }
        for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            out.push_back({line, box_of(l)});
    }
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (shown(b) && !b->text().isEmpty()) out.push_back({b->text(), box_of(b)});
    return out;
}

} // namespace vk::test
