#include "ui/base/elided_label.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

namespace vk {

namespace {

const QString ellipsis = QStringLiteral("…");

// The room the text has: the contents less the margin and a set indent.
QRect text_area(const QLabel& label) {
    const int m = label.margin();
    const int indent = std::max(0, label.indent());
    return label.contentsRect().adjusted(m + indent, m, -m, -m);
}

} // namespace

QString elide_line(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, std::max(0, width));
}

elided_label::elided_label(QWidget* parent) : QLabel(parent) {}

elided_label::elided_label(const QString& text, QWidget* parent) : QLabel(text, parent) {}

QString elided_label::shown_text() const {
    // Several lines, wrapped or rich text are left to the label.
    if (wordWrap() || textFormat() == Qt::RichText || text().contains(QLatin1Char('\n')))
        return text();
    return elide_line(font(), text(), text_area(*this).width());
}

QSize elided_label::minimumSizeHint() const {
    const QSize full = QLabel::minimumSizeHint();
    if (wordWrap()) return full;
    const QMargins m = contentsMargins();
    const int narrow =
        QFontMetrics(font()).horizontalAdvance(ellipsis) + m.left() + m.right() + 2 * margin();
    return {std::min(full.width(), narrow), full.height()};
}

// The whole text as the tool tip while it is shortened; a tool tip set by the
// owner wins.
bool elided_label::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto* help = static_cast<QHelpEvent*>(e);
        if (elided())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(e);
}

void elided_label::paintEvent(QPaintEvent* e) {
    const QString shown = shown_text();
    if (shown == text()) return QLabel::paintEvent(e);
    QPainter p(this);
    style()->drawItemText(&p, text_area(*this), static_cast<int>(alignment()), palette(),
                          isEnabled(), shown, foregroundRole());
}

} // namespace vk
