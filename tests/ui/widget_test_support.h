// Helpers of the custom widget tests: presses, drags and releases delivered
// through the window as a finger would, and pixels of a rendered widget.
#pragma once

#include <QImage>
#include <QWidget>

#include "ui_test_support.h"

namespace vk::test {

inline QPoint in_window(const QWidget* w, QPoint local) {
    return w->mapTo(w->window(), local);
}

inline void press(const QWidget* w, QPoint local) {
    QTest::mousePress(w->window()->windowHandle(), Qt::LeftButton, {}, in_window(w, local));
}

inline void move_to(const QWidget* w, QPoint local) {
    QTest::mouseMove(w->window()->windowHandle(), in_window(w, local));
}

inline void release(const QWidget* w, QPoint local) {
    QTest::mouseRelease(w->window()->windowHandle(), Qt::LeftButton, {}, in_window(w, local));
}

// Press at `from`, move to each point of `path`, release at the last one.
inline void drag(const QWidget* w, QPoint from, std::initializer_list<QPoint> path) {
    press(w, from);
    QPoint last = from;
    for (QPoint p : path) {
        move_to(w, p);
        last = p;
    }
    release(w, last);
}

// Widgets of class T anywhere below `w`.
template <typename T> int count_children(const QWidget* w) {
    int n = 0;
    for (const QWidget* child : w->findChildren<QWidget*>())
        n += dynamic_cast<const T*>(child) != nullptr ? 1 : 0;
    return n;
}

// The widget as painted, at one device pixel per logical pixel.
inline QImage rendered(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace vk::test
