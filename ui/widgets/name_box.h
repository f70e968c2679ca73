// The channel name at the foot of a strip, in a box of one fixed height so
// the faders above line up across a row whatever the names. A name that fits
// shows on one line in the normal font. A name with a line break, or one too
// wide for a line that can be broken (at a space, between Chinese
// characters), shows on two lines in the small font. Whatever still does not
// fit is elided at its end: a name never loses its start. text() keeps the
// whole name.
#pragma once

#include <QFont>
#include <QLabel>
#include <QStringList>

namespace vk {

class name_box : public QLabel {
public:
    name_box(QWidget* parent, const QFont& normal, const QFont& small);

    void set_name(const QString& text);
    // The lines as drawn, and their font (also font()).
    const QStringList& shown_lines() const { return lines_; }

    // As high as one line of the normal font or two of the small one, plus
    // the padding; as wide as the box is given.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void refit();

    QFont normal_;
    QFont small_;
    QStringList lines_;
};

} // namespace vk
