// A busy spinner: a short arc turning around a faint ring, once per period.
#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace vk {

class spinner : public QWidget {
public:
    spinner(QWidget* parent, int period_ms, int arc_degrees);
    QSize sizeHint() const override { return {side, side}; }

    static constexpr int side = 60;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Turns only while visible, so an idle overlay costs nothing.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVariantAnimation turn_;
    int arc_degrees_;
};

// The dimmed cover of the busy and loading overlays: a full-surface black
// panel at opacity 178 that blocks clicks, laid out as a centred column with
// `gap` pixels between its children, the first of them a turning spinner.
// While it shows it takes the keys (input_gate.h).
QWidget* spinner_cover_create(QWidget* surface, int gap);

} // namespace vk
