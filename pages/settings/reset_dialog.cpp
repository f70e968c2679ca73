/*
 * Runs a dialog that is built on first use and afterwards only hidden and shown again. confirm()
 * swaps the question for the progress text, sends the reset request and starts the timer that
 * drives tick(). close() stops the count and hides the cover, but does not take back a request
 * already sent.
 */
#include "pages/settings/reset_dialog.h"

#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "model/translation.h"
#include "pages/settings/dialog_form.h"
#include "ui/base/box.h"
#include "ui/base/theme.h"
#include "ui/base/ui_surface.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/page_services.h"

namespace vk {

namespace {

constexpr int box_gap = 32;

QLabel* big_label(QWidget* parent, const char* text) {
    QLabel* label = dialog_caption(parent, text, 0);
    label->setFont(font_24());
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

reset_dialog::reset_dialog(page_services& s) : services_(s) {
    timer_.setInterval(tick_ms);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

void reset_dialog::build(QWidget* surface) {
    delete cover_.data();
    cover_ = dialog_cover(surface, 0);
    QWidget* panel = dialog_box(cover_, box_gap);
    question_ = big_label(panel, "确认要恢复出厂设置?");
    progress_ = big_label(panel, "正在恢复出厂设置.\n请稍候.");
    const dialog_buttons buttons = dialog_button_row(panel, "确认", grow());
    box(buttons.row).width(pct(80));
    confirm_ = buttons.action;
    cancel_ = buttons.cancel;
    QObject::connect(confirm_, &label_button::clicked, [this] { confirm(); });
    QObject::connect(cancel_, &label_button::clicked, [this] { close(); });
}

void reset_dialog::open() {
    QWidget* surface = ui_surface();
    if (surface == nullptr) return;
    // The QPointer turns null when the cover is destroyed along with its surface. Then, or on a
    // different surface, build() makes a new cover and renews the raw label and button pointers,
    // which live only as long as their cover.
    if (cover_ == nullptr || cover_->parentWidget() != surface) build(surface);
    progress_->setText(ui_tr("正在恢复出厂设置.\n请稍候."));
    obj_set_hidden(progress_, true);
    obj_set_hidden(question_, false);
    obj_set_hidden(confirm_, false);
    cover_->show_in_front();
}

void reset_dialog::close() {
    timer_.stop();
    if (cover_ != nullptr) obj_set_hidden(cover_, true);
}

// The counter starts at 0 at once, then counts the seconds.
void reset_dialog::confirm() {
    if (!services_.table.edit_allowed()) return; // offline: the message says so
    obj_set_hidden(progress_, false);
    obj_set_hidden(question_, true);
    obj_set_hidden(confirm_, true);
    services_.engine.admin().factory_reset_request();
    // With the count already running, the request above has gone out again, but the seconds carry
    // on instead of restarting.
    if (timer_.isActive()) return;
    counter_ = 0;
    timer_.start();
    tick();
}

void reset_dialog::tick() {
    // The translated text is itself the printf format, so each translation must keep one %u for
    // the unsigned counter.
    progress_->setText(QString::asprintf(tr("正在恢复出厂设置.\n请稍候...(%u)"), counter_++));
}

} // namespace vk
