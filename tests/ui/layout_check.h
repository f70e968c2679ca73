// The layout check: what a window paints, recorded widget by widget, then
// every mark (marker, scroll arrow, badge, icon: ui/base/layout_marks.h)
// compared with the ink box of every text it could cover. A text under an
// opaque widget painted later is not seen and not checked; a mark's own
// letters (the texts its owner paints inside it) are not checked against it.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

namespace vk::test {

// A text as painted: its ink box in window coordinates (cut to what its
// widget shows) and the widget that painted it.
struct painted_text {
    QString text;
    QRect box;
    const QWidget* owner;
};

// The texts `w` paints itself (not its children).
std::vector<painted_text> texts_painted_by(QWidget* w);

// Every visible text under `root` that a visible mark covers, one line each
// ("arrow image_button over 'L 73' (CH9)"); empty when none.
std::vector<std::string> layout_overlaps(QWidget* root);

} // namespace vk::test
