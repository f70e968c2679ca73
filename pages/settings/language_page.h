// The language view (page 13, "set_lang"): "English" or "简体中文" for the
// next start, written to LANG in nativecfg.ini. The running program keeps
// its language; a notice under the options says so once a choice is made.
#pragma once

#include <QLabel>

#include "ui/base/radio_group.h"
#include "ui/kit/page_view.h"

namespace vk {

class label_button;
struct settings_env;

class language_view : public page_view {
public:
    static constexpr int page = page_set_lang;
    static constexpr const char* name = "set_lang";

    language_view(page_services& s, QWidget* host, settings_env& env);

    // Checks the option of the stored setting; neither for any other value.
    void enter() override;

    label_button* english() const { return english_; }
    label_button* chinese() const { return chinese_; }
    QWidget* checked_option() const { return group_.checked(); }
    QLabel* notice() const { return notice_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    label_button* make_option(QWidget* column);
    void chosen(QWidget* option);
    void place_notice();

    settings_env& env_;
    label_button* english_ = nullptr;
    label_button* chinese_ = nullptr;
    radio_group group_;
    QLabel* notice_ = nullptr;
};

} // namespace vk
