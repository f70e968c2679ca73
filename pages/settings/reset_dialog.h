// The factory-reset dialog: "确认要恢复出厂设置?" with "确认" and "取消".
// Confirming sends the reset request and shows a progress text whose counter
// goes up once a second until the mixer answers; "取消" stays available
// meanwhile, since a mixer that never answers would otherwise leave the
// dialog over everything for good.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "ui/base/cover.h"

namespace vk {

class label_button;
struct page_services;

class reset_dialog {
public:
    static constexpr int tick_ms = 1000;

    explicit reset_dialog(page_services& s);

    void open();
    // Hides the dialog and stops the counter.
    void close();
    bool is_open() const { return cover_ != nullptr && cover_->isVisible(); }
    // The mixer answered the reset: the dialog closes either way.
    void finished() { close(); }

    cover* layer() const { return cover_; }
    QLabel* question() const { return question_; }
    QLabel* progress() const { return progress_; }
    label_button* confirm_button() const { return confirm_; }
    label_button* cancel_button() const { return cancel_; }
    const QTimer& timer() const { return timer_; }

private:
    void build(QWidget* surface);
    void confirm();
    void tick();

    page_services& services_;
    QPointer<cover> cover_;
    QLabel* question_ = nullptr;
    QLabel* progress_ = nullptr;
    label_button* confirm_ = nullptr;
    label_button* cancel_ = nullptr;
    QTimer timer_;
    unsigned counter_ = 0;
};

} // namespace vk
