/*
 * Shows the figures of a health snapshot as rows of text on a panel over the surface. The
 * constructor builds one value label per row and then starts a timer; each tick calls refresh(),
 * which asks the source for a new snapshot and rewrites every label from it. The helpers at the
 * top turn raw counts, microseconds and millisecond ages into display text. The shell context
 * holds the open panel, so health_panel_show can reuse it.
 */
#include "ui/shell/health_panel.h"

#include <QDateTime>
#include <QLabel>

#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/shell_context.h"
#include "ui/base/theme.h"
#include "ui/base/ui_surface.h"
#include "ui/base/ui_tr.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int panel_width = 820;
constexpr int panel_pad = 24;
constexpr int panel_radius = 8;
constexpr int name_width = 330;
constexpr int close_width = 120;
constexpr int close_height = 48;
constexpr uint8_t cover_opa = 160;

// Translates the template first and then puts in the values by name, so a translation may place
// them in another order. With {n} = 12, "({n}次)" becomes "(12次)".
QString fill(const char* templ, std::initializer_list<std::pair<const char*, QString>> values) {
    QString text = ui_tr(templ);
    for (const auto& [key, value] : values)
        text.replace(QString::fromUtf8(key), value);
    return text;
}

// Dividing by 1000.0 keeps the fraction: 1500 us gives "1.50", where an integer division would
// give "1.00".
QString ms_text(uint32_t us) {
    return QString::number(us / 1000.0, 'f', 2);
}

QString count_pair(uint64_t a, uint64_t b) {
    return QString::number(a) + " / " + QString::number(b);
}

// The wall-clock time `age_ms` ago, "HH:mm:ss".
QString clock_ago(uint32_t age_ms) {
    // The age is widened to a signed type before the minus. Negated as uint32_t, 5000 would wrap
    // to 4294962296 and give a time some 49 days ahead instead of five seconds ago.
    return QDateTime::currentDateTime().addMSecs(-static_cast<qint64>(age_ms)).toString("HH:mm:ss");
}

// With no samples the median and worst figures mean nothing, so the row says there is no data
// rather than showing zeros.
QString round_trip_text(const round_trip_figures& rt) {
    if (rt.samples == 0) return ui_tr("无数据");
    return fill("中位 {median} ms, 最差 {worst} ms ({n}次)",
                {{"{median}", ms_text(rt.median_us)},
                 {"{worst}", ms_text(rt.worst_us)},
                 {"{n}", QString::number(rt.samples)}});
}

QString full_read_text(const health_snapshot& s) {
    if (!s.counts.full_read_seen) return ui_tr("从未");
    // Both the clock time and the seconds come from this one age. With now_ms at 65500 and the
    // last read at 5000 it is 60500, shown as 60 because the division drops the remainder.
    const uint32_t age = s.now_ms - s.counts.last_full_read_ms;
    return fill("{time} ({n}秒前)",
                {{"{time}", clock_ago(age)}, {"{n}", QString::number(age / 1000)}});
}

// Gives one line per event in the snapshot's own order, each with its age turned into a wall-clock
// time.
QString errors_list(const health_snapshot& s) {
    if (s.errors.empty()) return ui_tr("无");
    QStringList lines;
    for (const health_event& e : s.errors)
        lines << clock_ago(s.now_ms - e.at_ms) + "  " +
                     QString::fromStdString(health_event_text(e, vk::tr));
    return lines.join('\n');
}

QLabel* make_label(QWidget* parent, const QString& text, const QFont& font, uint16_t color) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    set_text_color(label, color);
    return label;
}

} // namespace

// values_ starts with row_count null slots, which make_row fills by index. Every row and errors_
// must exist before the refresh() at the end, since that writes to all of them without a null
// check.
health_panel::health_panel(QWidget* surface, health_source source, const QString& log_path)
    : cover(surface, theme::black, cover_opa), source_(std::move(source)),
      values_(row_count, nullptr) {
    box(this).column(0, flex_align::center, flex_align::center);
    // Deletion is deferred because this runs from the panel's own click handling; deleting at once
    // would destroy the object still on the call stack.
    set_on_click([this] { deleteLater(); });
    setFocusPolicy(Qt::StrongFocus);

    auto* panel = new QWidget(this);
    panel->setObjectName("health_panel");
    box(panel).size(panel_width, content).pad(panel_pad).bg(theme::panel).radius(panel_radius);
    box(panel).border(1, theme::control).column(10);
    // Clicks on the panel stay on it.
    panel->setAttribute(Qt::WA_NoMousePropagation);

    auto* header = new QWidget(panel);
    box(header).size(pct(100), content).row(0, flex_align::start, flex_align::center);
    auto* title = make_label(header, ui_tr("连接状态"), font_24(), theme::white);
    box(title).width(grow(1));
    close_ = new label_button(header);
    close_->set_colors(theme::control, theme::control_pressed, theme::control);
    close_->set_text(ui_tr("关闭"));
    set_text_color(close_, theme::white);
    box(close_).size(close_width, close_height);
    connect(close_, &QAbstractButton::clicked, this, [this] { deleteLater(); });

    // The order of these calls sets the order on screen, while the row constant ties each label to
    // the value refresh() writes. A new row needs an enum entry before row_count, a call here and
    // a set() in refresh().
    make_row(panel, "连接方式", row_link);
    make_row(panel, "状态", row_state);
    make_row(panel, "往返时间 (1分钟)", row_round_trip);
    make_row(panel, "写入 重试 / 放弃", row_writes);
    make_row(panel, "调音台拒绝的写入", row_refused);
    make_row(panel, "读取 重试 / 放弃", row_reads);
    make_row(panel, "错误帧 CRC / 长度", row_bad_frames);
    make_row(panel, "重新连接", row_reconnects);
    make_row(panel, "其他发送方 (已丢弃)", row_foreign);
    make_row(panel, "上次完整读取", row_full_read);

    auto* separator = new QWidget(panel);
    box(separator).size(pct(100), 1).bg(theme::control);
    make_label(panel, ui_tr("最近错误"), font_20(), theme::caption);
    errors_ = make_label(panel, QString(), font_16(), theme::yellow);
    errors_->setObjectName("health_errors");
    box(errors_).size(pct(100), content);
    // Event texts vary in length, so they wrap within the panel's fixed width.
    errors_->setWordWrap(true);

    auto* log_row = new QWidget(panel);
    box(log_row).size(pct(100), content).row(12, flex_align::start, flex_align::center);
    make_label(log_row, ui_tr("日志文件"), font_16(), theme::caption);
    auto* path = make_label(log_row, log_path, font_16(), theme::caption);
    // Lets the user select the path and copy it.
    path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box(path).width(grow(1));

    timer_.setInterval(refresh_ms);
    connect(&timer_, &QTimer::timeout, this, [this] { refresh(); });
    timer_.start();
    // Fills the rows at once; the first timer tick comes only after refresh_ms.
    refresh();
}

// Adds a line with a fixed-width name and a value label that takes the remaining width, so the
// values line up. The value stays empty until refresh() runs.
QWidget* health_panel::make_row(QWidget* parent, const char* name, int row) {
    auto* line = new QWidget(parent);
    box(line).size(pct(100), content).row(12, flex_align::start, flex_align::center);
    auto* label = make_label(line, ui_tr(name), font_20(), theme::caption);
    box(label).width(name_width);
    auto* value = make_label(line, QString(), font_20(), theme::white);
    box(value).width(grow(1));
    values_[static_cast<size_t>(row)] = value;
    return line;
}

void health_panel::refresh() {
    // One snapshot serves the whole pass, so all rows and the error list describe the same moment.
    const health_snapshot s = source_();
    const auto set = [this](int row, const QString& text) {
        values_[static_cast<size_t>(row)]->setText(text);
    };
    set(row_link, QString::fromStdString(s.link));
    set(row_state, ui_tr(s.connected ? "已连接" : "未连接"));
    // Set on each pass, because the colour has to follow the link when it drops or returns.
    set_text_color(values_[row_state], s.connected ? theme::green : theme::red);
    set(row_round_trip, round_trip_text(s.round_trip));
    set(row_writes, count_pair(s.counts.writes_retried, s.counts.writes_abandoned));
    set(row_refused, QString::number(s.counts.writes_refused));
    set(row_reads, count_pair(s.counts.reads_retried, s.counts.reads_abandoned));
    set(row_bad_frames, count_pair(s.counts.bad_crc, s.counts.bad_length));
    set(row_reconnects, QString::number(s.counts.reconnects));
    set(row_foreign, QString::number(s.counts.foreign_dropped));
    set(row_full_read, full_read_text(s));
    errors_->setText(errors_list(s));
}

QString health_panel::value_text(int row) const {
    return values_[static_cast<size_t>(row)]->text();
}

QString health_panel::errors_text() const {
    return errors_->text();
}

// `source` and `log_path` are used only when a panel is created; one that is already open keeps
// those it was built with.
health_panel* health_panel_show(health_source source, const QString& log_path) {
    QWidget* surface = ui_surface();
    shell_context* shell = shell_current();
    if (surface == nullptr || shell == nullptr) return nullptr;
    // A reference, so the assignment below stores the new panel in the shell context. The QPointer
    // turns null by itself once the panel is deleted, and the next call then builds a new one.
    QPointer<health_panel>& panel = shell->health;
    if (panel == nullptr) panel = new health_panel(surface, std::move(source), log_path);
    panel->refresh();
    panel->show_in_front();
    panel->setFocus(Qt::OtherFocusReason);
    return panel;
}

health_panel* health_panel_open() {
    shell_context* shell = shell_current();
    return shell != nullptr ? shell->health.data() : nullptr;
}

} // namespace vk
