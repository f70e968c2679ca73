/*
 * Builds a dimmed layer with one card on it and moves that card through its stages. The
 * constructor opens it in the reading stage; show_preview() or show_failed() then brings the
 * outcome, setting the texts before show_stage() picks the colour and the buttons. The buttons,
 * the input layer and the close event all end in close_with(), which runs one of the caller's
 * actions at most once. Names and change lines are HTML-escaped on their way to the labels.
 */
#include "pages/settings/recall_preview_panel.h"

#include <QCloseEvent>
#include <QScrollArea>

#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/input_gate.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/base/ui_tr.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr uint8_t dim_opa = 204;
constexpr int button_height = 64;
constexpr int button_width = 200;

QString escaped(const std::string& s) {
    return QString::fromStdString(s).toHtmlEscaped();
}

// Number placeholders "{n}" in the translated text.
QString with_number(const char* text, size_t n) {
    // The lookup sees the text with {n} still in it and the number goes in afterwards, so one
    // translation serves all numbers and can place {n} freely.
    return ui_tr(text).replace(QStringLiteral("{n}"), QString::number(n));
}

} // namespace

QString preview_count_text(const recall_preview& preview) {
    const size_t channels = preview.groups.size();
    // A value of 1 has its own text, so a translation can word the singular apart. A count of 3 in
    // 2 groups gives "3个参数改变, 涉及2个通道".
    return (preview.count == 1 ? ui_tr("1个参数改变")
                               : with_number("{n}个参数改变", preview.count)) +
           (channels == 1 ? ui_tr(", 涉及1个通道") : with_number(", 涉及{n}个通道", channels));
}

QString recall_preview_text(const recall_preview& preview) {
    QString html;
    for (const preview_group& g : preview.groups) {
        html += QStringLiteral("<p style='margin-top:10px'><b>%1</b> (%2)</p>")
                    .arg(escaped(g.channel))
                    .arg(g.changes.size());
        for (const std::string& line : g.lines)
            html += QStringLiteral("<div style='margin-left:16px'>%1</div>").arg(escaped(line));
    }
    return html;
}

recall_preview_panel::recall_preview_panel(QWidget* surface, int mode, const std::string& name,
                                           recall_preview_actions actions)
    : QWidget(surface), actions_(std::move(actions)) {
    setGeometry(surface->rect());
    box(this).bg(theme::black, dim_opa).column(0, flex_align::center, flex_align::center);
    // The card comes before the next lines, since build_card() creates the label and buttons that
    // they and show_stage() use.
    build_card(mode, name);
    count_->setText(with_number("正在从调音台读取场景{n}...", static_cast<size_t>(mode)));
    show_stage(stage::reading);
    ui_bring_to_front(this);
    show();
}

QWidget* recall_preview_panel::build_card(int mode, const std::string& name) {
    auto* card = new QWidget(this);
    box(card)
        .size(card_width, card_height)
        .pad(24)
        .bg(theme::panel)
        .radius(8)
        .border(1, theme::control);
    box(card).column(12);

    auto* title = new QLabel(card);
    title->setFont(font_24());
    set_text_color(title, theme::white);
    title->setText(ui_tr("调用模式") + QStringLiteral(" %1 · %2").arg(mode).arg(escaped(name)));

    count_ = new QLabel(card);
    count_->setFont(font_16());

    auto* scroll = new QScrollArea(card);
    box(scroll).size(pct(100), grow());
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
        "QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
        "QScrollBar::handle:vertical { background: #808080; border-radius: 4px; min-height: 40px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"));
    // Created without a parent because setWidget() below hands the label to the scroll area, which
    // then owns it.
    list_ = new QLabel;
    list_->setFont(font_16());
    set_text_color(list_, theme::white);
    // The resizable scroll area stretches a short label to the viewport; without AlignTop its
    // lines would sit centred vertically.
    list_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    list_->setTextFormat(Qt::RichText);
    scroll->setWidget(list_);

    auto* row = new QWidget(card);
    box(row).size(pct(100), button_height).row(16, flex_align::end);
    cancel_ = add_button(row, "取消");
    direct_ = add_button(row, "不预览直接调用");
    confirm_ = add_button(row, "确认");
    QObject::connect(cancel_, &label_button::clicked, this,
                     [this] { close_with(actions_.cancel); });
    QObject::connect(direct_, &label_button::clicked, this,
                     [this] { close_with(actions_.direct); });
    QObject::connect(confirm_, &label_button::clicked, this,
                     [this] { close_with(actions_.confirm); });
    input_layer_add(this, [this] { close_with(actions_.cancel); }); // Esc cancels
    return card;
}

label_button* recall_preview_panel::add_button(QWidget* row, const char* text) {
    auto* button = new label_button(row);
    button->set_colors(palette::blue_grey, palette::orange, palette::blue_grey);
    set_text_color(button, theme::white);
    button->set_text(ui_tr(text));
    button->set_min_width(button_width);
    box(button).size(content, pct(100));
    return button;
}

void recall_preview_panel::show_preview(const recall_preview& preview) {
    // A count of 0 still leads to the ready stage, so the user can confirm a recall that changes
    // no value.
    count_->setText(preview.count == 0 ? ui_tr("场景中的数值与调音台当前数值相同")
                                       : preview_count_text(preview));
    list_->setText(recall_preview_text(preview));
    show_stage(stage::ready);
}

void recall_preview_panel::show_failed() {
    count_->setText(ui_tr("无法从调音台读取该场景, 无法预览."));
    show_stage(stage::failed);
}

// Reading and failed offer the direct recall; a preview offers the confirm.
void recall_preview_panel::show_stage(stage s) {
    stage_ = s;
    set_text_color(count_, s == stage::failed ? theme::red : theme::yellow);
    // These two conditions are opposites, so one of the two buttons shows at a time; cancel_ stays
    // in every stage.
    direct_->setVisible(s != stage::ready);
    confirm_->setVisible(s == stage::ready);
}

void recall_preview_panel::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // After close_with() has run, its action is already chosen, and a later close event must not
    // add a cancel.
    if (!closing_) close_with(actions_.cancel);
}

void recall_preview_panel::close_with(const std::function<void()>& action) {
    if (closing_) return;
    closing_ = true;
    hide();
    // Deletion waits for the event loop, because the action is a member of this panel and may run
    // inside a button's click handler; deleting here would destroy both in mid-call.
    deleteLater();
    if (action) action();
}

} // namespace vk
