// Shared helpers of the widget tests: a fresh shell and 1280 x 800 surface per
// test and mouse clicks delivered through the window, so hit testing, overlays
// and mouse grabs behave as for a user.
#pragma once

#define QTEST_QPA_MOUSE_HANDLING
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "model/param_table.h"
#include "tools/mixer_session/mixer_session.h"
#include "ui/base/cover.h"
#include "ui/base/edit_icon.h"
#include "ui/base/shell_context.h"
#include "ui/base/text_entry.h"
#include "ui/base/ui_surface.h"

namespace vk::test {

// Delivers posted events (layout requests, deferred shows).
inline void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

inline void click_at(QWidget* surface, QPoint pos) {
    QTest::mouseClick(surface->windowHandle(), Qt::LeftButton, {}, pos);
}

// A click in the middle of `w`, as the window would receive it.
inline void click(QWidget* w) {
    click_at(w->window(), w->mapTo(w->window(), w->rect().center()));
}

// Replaces the text of `box` as an input method commits typing (any script),
// then presses Enter.
inline void type_and_enter(QLineEdit* box, const QString& text) {
    box->selectAll();
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QCoreApplication::sendEvent(box, &typed);
    QTest::keyClick(box, Qt::Key_Return);
}

// Waits until the read of `id` (a supervisor poll) has been asked for and has
// run its course `cycles` times; false after `timeout_ms`. The event loop
// really waits in between, as the program's does, so the engine keeps its
// own pace.
inline bool polls_run_out(const param_table& table, uint16_t id, int cycles, int timeout_ms) {
    int seen = 0;
    bool asked = false;
    return mixer_session::run_until(
        [&] {
            const bool now = table.read_set().test(id);
            if (asked && !now) ++seen;
            asked = now;
            return seen >= cycles;
        },
        timeout_ms);
}

// The text of the message box shown last (a cover holding a label), or empty.
inline QString message_text(QWidget* surface) {
    const QList<cover*> covers = surface->findChildren<cover*>(Qt::FindDirectChildrenOnly);
    for (auto it = covers.rbegin(); it != covers.rend(); ++it) {
        auto* label = (*it)->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        if ((*it)->isVisible() && label != nullptr) return label->text();
    }
    return {};
}

class surface_test : public ::testing::Test {
protected:
    void SetUp() override {
        surface = std::make_unique<QWidget>();
        surface->resize(1280, 800);
        ui_set_surface(surface.get());
        surface->show();
        settle();
    }
    void TearDown() override {
        text_entry_cancel();
        edit_icon_detach();
        surface.reset();
    }

    // A fresh shell per test: nothing one test shows reaches the next.
    shell_context shell;
    shell_scope shell_in_use{shell};
    std::unique_ptr<QWidget> surface;
};

} // namespace vk::test
