/*
 * Offers English and Chinese as two options of one radio group and saves the choice through the
 * functions in settings_env. enter() reads the saved language and checks the matching option;
 * chosen() writes a new one. Only after a successful write are the shell and navigation bar
 * retranslated and the restart notice shown. The notice lies outside the layout, so place_notice()
 * positions it by hand, again on each resize while it is visible.
 */
#include "pages/settings/language_page.h"

#include "pages/settings/settings_env.h"
#include "pages/settings/settings_pages.h"
#include "ui/base/box.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/base/ui_tr.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int option_width = 280;
constexpr int option_height = 64;
constexpr uint32_t error_ms = 2000;
constexpr char lang_en[] = "en";
constexpr char lang_zh[] = "zh-cn";
// Both languages at once: the running program does not change its own.
constexpr char restart_notice[] =
    "\n请重启软件以使更改生效. \nPlease restart the software for the changes to take effect.\n";

} // namespace

language_view::language_view(page_services& s, QWidget* host, settings_env& env)
    : page_view(s, host), env_(env) {
    box(this).column(0, flex_align::center, flex_align::center);
    auto* column = new QWidget(this);
    box(column).size(content, content).column(16);
    english_ = make_option(column);
    chinese_ = make_option(column);
    group_.add(english_);
    group_.add(chinese_);
    group_.set_handler([this](radio_group&, QWidget* option) { chosen(option); });

    notice_ = new QLabel(QString::fromUtf8(restart_notice), this);
    // Left in the centred column, the notice would push the options up when it appears.
    obj_set_ignore_layout(notice_);
    notice_->setFont(font_24());
    notice_->setAlignment(Qt::AlignCenter);
    set_text_color(notice_, theme::red);
    notice_->hide();
}

label_button* language_view::make_option(QWidget* column) {
    auto* option = new label_button(column);
    option->setCheckable(true);
    option->set_colors(theme::toggle, theme::control_pressed, palette::light_blue);
    set_text_color(option, theme::white);
    box(option).size(option_width, option_height);
    return option;
}

// The option names are the languages' own, never translated.
void language_view::enter() {
    english_->set_text(QStringLiteral("English"));
    chinese_->set_text(QStringLiteral("简体中文"));
    const std::string lang = env_.read_lang ? env_.read_lang() : std::string();
    // The match is exact: any other value, or no reader at all, checks neither option.
    QWidget* checked = lang == lang_en ? english_ : lang == lang_zh ? chinese_ : nullptr;
    group_.select(checked);
}

void language_view::chosen(QWidget* option) {
    // An unset write_lang counts as a failed write: the error toast shows and the texts stay as
    // they are.
    const bool written = env_.write_lang && env_.write_lang(option == english_ ? lang_en : lang_zh);
    if (!written) {
        toast_show(ui_tr("无法保存语言设置!"), theme::red, error_ms);
        return;
    }
    settings_shell_retranslate();
    nav_bar_retranslate();
    notice_->show();
    place_notice();
}

// Below the "简体中文" option, centred on it.
void language_view::place_notice() {
    // The size must be settled first, since the centring below uses the notice's width.
    notice_->adjustSize();
    // The option sits inside the inner column but the notice is a child of the view, so the
    // option's corner is mapped to the view's coordinates.
    const QRect option(chinese_->mapTo(this, QPoint(0, 0)), chinese_->size());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: an option at y 100, 64
    // high, has its bottom at 163, and the notice starts at 164.
    notice_->move(option.center().x() - notice_->width() / 2, option.bottom() + 1);
    notice_->raise();
}

void language_view::resizeEvent(QResizeEvent* event) {
    page_view::resizeEvent(event);
    if (notice_->isVisible()) place_notice();
}

} // namespace vk
