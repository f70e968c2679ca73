// One line of text that never ends cut mid-letter: when the label is too
// narrow for its text, it draws the text shortened with "…" and shows the
// whole text as its tool tip on hover. text() stays the whole text, so
// readers of the label (tests, accessibility) see what was set.
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace vk {

// `text` in `font` shortened at its end with "…" to fit `width` pixels, or
// unchanged when it fits.
QString elide_line(const QFont& font, const QString& text, int width);

class elided_label : public QLabel {
public:
    explicit elided_label(QWidget* parent = nullptr);
    explicit elided_label(const QString& text, QWidget* parent = nullptr);

    // The text as drawn at the current width.
    QString shown_text() const;
    bool elided() const { return shown_text() != text(); }

    // As narrow as "…": layouts may shrink the label below its text.
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

} // namespace vk
