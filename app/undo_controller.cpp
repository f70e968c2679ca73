#include "app/undo_controller.h"

#include <QEvent>
#include <QKeySequence>
#include <QShortcut>

#include "model/app_state.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/base/ui_tr.h"
#include "ui/shell/busy_overlay.h"
#include "ui/shell/key_map.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr uint32_t done_toast_ms = 1500;
constexpr uint32_t refused_toast_ms = 3000;
constexpr int button_width = 300;
constexpr int label_chars = 34;

QString elided(const std::string& text) {
    QString s = QString::fromStdString(text);
    return s.size() > label_chars ? s.left(label_chars - 1) + QChar(0x2026) : s;
}

int pending_writes(const param_table& t) {
    int n = 0;
    for (uint32_t w : t.write_set().words())
        n += __builtin_popcount(w);
    return n;
}

} // namespace

undo_controller::undo_controller(param_table& table, protocol_engine& engine,
                                 const app_state& state)
    : table_(table), engine_(engine), state_(state), history_(table) {
    history_.set_on_change([this] { refresh_button(); });
    progress_.setInterval(progress_tick_ms);
    connect(&progress_, &QTimer::timeout, this, [this] { progress_tick(); });
    wheel_.setSingleShot(true);
    wheel_.setInterval(wheel_step_ms);
    connect(&wheel_, &QTimer::timeout, this, [this] { close_wheel(); });
}

undo_controller::~undo_controller() {
    surface_application::remove_input_observer(this);
}

void undo_controller::attach(QWidget* window, QWidget* nav) {
    surface_application::set_input_observer(this);
    // The keys come from the key map, so the map shown with F1 lists them.
    for (const key_binding& b : key_map()) {
        if (b.action != key_action::undo && b.action != key_action::redo) continue;
        auto* s = new QShortcut(QKeySequence(QKeyCombination(b.modifiers, Qt::Key(b.key))), window);
        s->setContext(Qt::ApplicationShortcut);
        connect(s, &QShortcut::activated, this,
                b.action == key_action::undo ? &undo_controller::undo : &undo_controller::redo);
    }
    if (nav == nullptr) return;
    button_ = new label_button(nav);
    button_->set_colors(theme::toggle, theme::control_pressed, theme::toggle);
    button_->set_border(1, theme::control);
    box(button_).size(button_width, pct(70));
    button_->label()->setFont(font_16());
    connect(button_, &QAbstractButton::clicked, this, &undo_controller::undo);
    refresh_button();
}

// Every input event is one user action of the table, closed after every
// handler it set off has run. Everything the user changes from a press to its
// release is one step: a fader or equaliser drag, a click on a button (its
// handler runs on the release), a link or a reset. A press whose release
// never came (the window lost the mouse) ends at the next press. A key or a
// press ends a run of wheel notches first, so that the run is a step of its
// own before the key acts (Ctrl+Z undoes it).
void undo_controller::input_begins(const QEvent& e) {
    switch (e.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        close_wheel();
        if (gesture_) history_.end_step();
        gesture_ = true;
        history_.begin_step();
        break;
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
        close_wheel();
        break;
    default:
        break;
    }
    table_.user_action_begin();
}

void undo_controller::input_ends(const QEvent& e) {
    table_.user_action_end();
    if (e.type() == QEvent::MouseButtonRelease && gesture_) {
        gesture_ = false;
        history_.end_step();
    }
}

void undo_controller::wheel_notch() {
    if (gesture_) return; // turned while a button is held: part of that step
    if (!wheel_open_) history_.begin_step();
    wheel_open_ = true;
    wheel_.start();
}

void undo_controller::close_wheel() {
    wheel_.stop();
    if (!wheel_open_) return;
    wheel_open_ = false;
    history_.end_step();
}

// While a recall waits for its confirmation, or the mixer's values are being
// read (after a connection or a recall), the table is not yet the mixer's:
// undo waits.
bool undo_controller::busy_reading() const {
    return engine_.mode_recall_pending() != 0 || (state_.connected && !engine_.table_loaded());
}

void undo_controller::undo() {
    close_wheel();
    // Held back while the mixer cannot hear it (the gate says so).
    if (history_.can_undo() && !table_.edit_allowed()) return;
    if (busy_reading() && history_.can_undo()) {
        toast_show(ui_tr("调音台的数值读取完成后才能撤销"), theme::yellow, done_toast_ms);
        return;
    }
    report(history_.undo(), true);
}

void undo_controller::redo() {
    close_wheel();
    if (history_.can_redo() && !table_.edit_allowed()) return;
    if (busy_reading() && history_.can_redo()) return;
    report(history_.redo(), false);
}

void undo_controller::recall_confirmed(int mode) {
    history_.recall_started(QString::asprintf(vk::tr("调用场景%d"), mode).toStdString());
}

void undo_controller::report(const undo_outcome& out, bool undoing) {
    switch (out.status) {
    case undo_status::empty:
        return;
    case undo_status::refused:
        toast_show(ui_tr("未撤销: 自“{step}”之后, {param}已在调音台上被修改")
                       .replace(QStringLiteral("{param}"),
                                QString::fromStdString(history_.naming().label(out.conflict)))
                       .replace(QStringLiteral("{step}"), QString::fromStdString(out.label)),
                   theme::red, refused_toast_ms);
        return;
    case undo_status::done:
        if (out.writes >= progress_threshold) {
            show_progress(out.writes);
            return;
        }
        toast_show(ui_tr(undoing ? "已撤销:" : "已重做:") + QLatin1Char(' ') +
                       QString::fromStdString(out.label),
                   theme::green, done_toast_ms);
        return;
    }
}

void undo_controller::show_progress(size_t total) {
    progress_total_ = total;
    progress_tick();
    busy_overlay_show();
    progress_.start();
}

// The writes leave in the engine's batches; the overlay counts them down.
void undo_controller::progress_tick() {
    const int left = pending_writes(table_);
    if (QLabel* label = busy_label()) {
        const size_t sent = progress_total_ - std::min<size_t>(progress_total_, left);
        label->setText(ui_tr("正在写回参数: {n}/{total}...")
                           .replace(QStringLiteral("{n}"), QString::number(sent))
                           .replace(QStringLiteral("{total}"), QString::number(progress_total_)));
        label->setStyleSheet(QStringLiteral("color: white;"));
    }
    if (left > 0 || !progress_.isActive()) return;
    progress_.stop();
    busy_overlay_hide();
    toast_show(
        ui_tr("已写回{n}个参数").replace(QStringLiteral("{n}"), QString::number(progress_total_)),
        theme::green, done_toast_ms);
}

void undo_controller::refresh_button() {
    if (button_ == nullptr) return;
    const bool any = history_.can_undo();
    button_->set_text(any ? ui_tr("撤销:") + QLatin1Char(' ') + elided(history_.undo_label())
                          : ui_tr("撤销"));
    button_->setEnabled(any);
    set_text_color(button_, any ? theme::white : theme::grey);
    button_->setToolTip(history_.can_redo() ? ui_tr("重做:") + QLatin1Char(' ') +
                                                  QString::fromStdString(history_.redo_label())
                                            : QString());
}

} // namespace vk
