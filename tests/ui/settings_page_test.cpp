// The settings page, the system view and the language view over the real
// engine: the menu and its views, re-entry on the scenes, the device name and
// the versions, and the language for the next start.
#include "model/ui_version.h"
#include "settings_page_support.h"
#include "ui/widgets/chevron.h"

namespace vk {
namespace {

using settings_page_test = test::settings_page_test;

// Whichever view was shown last, coming back to the settings page shows the
// scenes, with their entry checked and their title.
TEST_F(settings_page_test, every_entry_into_the_page_begins_on_the_scenes) {
    // The title is compared with the English word "Mode" at the end of each round, so the locale
    // is set before the page is opened.
    tr_set_locale("en");
    open_settings();
    for (int entry = 0; entry < settings_menu_count; ++entry) {
        SCOPED_TRACE(entry);
        show_entry(entry);
        EXPECT_EQ(view_switcher_current_id(shell()->views()), settings_menu[entry].page);
        EXPECT_EQ(shell()->title()->text().toStdString(),
                  settings_view_title(settings_menu[entry].page));
        // Going to the home page in between makes the next open_settings() a new entry. The round
        // for entry 0 leaves from the scenes themselves, the others from a different view.
        ui_show_page(page_home, 0);
        open_settings();
        EXPECT_EQ(view_switcher_current_id(shell()->views()), page_set_mode);
        EXPECT_EQ(shell()->checked_entry(), shell()->entry(0));
        EXPECT_EQ(shell()->title()->text(), QString("Mode"));
    }
}

TEST_F(settings_page_test, menu_names_follow_the_language_and_unknown_views_are_undef) {
    // The labels stand in menu order, one for each menu entry, because the loop below indexes them
    // with the entry number up to settings_menu_count.
    struct name_case {
        const char* locale;
        std::vector<QString> labels;
        QString header;
    };
    for (const name_case& c :
         {name_case{"en", {"Mode", "Copy", "Network", "Language", "System"}, "Setting"},
          name_case{"zh-cn", {"模式", "复制", "网络", "语言", "系统"}, "设置"}}) {
        SCOPED_TRACE(c.locale);
        tr_set_locale(c.locale);
        // The page is left and entered again after the locale changes, so the second round checks
        // that an already used page takes on the Chinese names.
        ui_show_page(page_home, 0);
        open_settings();
        for (int i = 0; i < settings_menu_count; ++i)
            EXPECT_EQ(shell()->entry_label(i)->text(), c.labels[static_cast<size_t>(i)]);
        EXPECT_EQ(shell()->header_title()->text(), c.header);
        // These ids, the negative one included, have no title. The check runs in both locales, so
        // "undef" is expected untranslated.
        for (int page : {7, 10, 11, 14, 16, -1})
            EXPECT_EQ(settings_view_title(page), "undef") << page;
    }
}

TEST_F(settings_page_test, the_back_area_returns_to_the_last_layer) {
    mixer.last_layer = 1;
    open_settings();
    ASSERT_EQ(test::count_children<chevron>(shell()->header()), 1);
    // The click goes to the header widget as a whole, not to the chevron counted above.
    test::click(shell()->header());
    EXPECT_EQ(ui_current_page_id(), page_home_layer);
    EXPECT_EQ(layers()->shown_layer(), 1);
}

// Parameter changes and mode names reach the view shown inside the page.
TEST_F(settings_page_test, the_shown_view_hears_the_mixer) {
    open_settings();
    push({{id_current_mode, 7}});
    EXPECT_EQ(scenes()->chosen_scene(), 7);
    receive(vk_test::frame(4, vk_test::text_payload(2, "Festival")));
    EXPECT_EQ(scenes()->tile(2)->text(), QString("Festival"));

    show_entry(4); // the system view: the scenes hear nothing now
    push({{id_current_mode, 9}});
    // The mixer is at 9 by now, but the hidden scenes view still holds the 7 it heard while it was
    // shown.
    EXPECT_EQ(scenes()->chosen_scene(), 7);
}

TEST_F(settings_page_test, system_view_asks_for_name_and_firmware_and_shows_the_answers) {
    open_settings();
    // Frames sent while the page opened are dropped, so the next check sees only what showing the
    // system view sends.
    port->sent.clear();
    show_entry(4);
    // A single frame asks for all three values: one key per line, with nothing after the equals
    // sign.
    EXPECT_EQ(sent_texts(57), std::vector<std::string>{"DEVNAME=\nFW_VER=\nFW_BUILD="});
    // Entering the system view calls close_on_enter() once; opening the page on the scenes has
    // added no call of its own.
    EXPECT_EQ(system.calls, std::vector<std::string>{"close"});
    // No answer has arrived yet, so the name field shows its default while the firmware label
    // stays empty.
    EXPECT_EQ(system_page()->device_name_field()->text(), QString("VK-M50"));
    EXPECT_TRUE(system_page()->firmware_label()->text().isEmpty());
    EXPECT_EQ(system_page()->ui_version_label()->text().toStdString(), ui_version_of_build());

    receive(vk_test::text_frame(57, "DEVNAME=Stage Left\nFW_VER=2.1.7\nFW_BUILD=99\n"));
    EXPECT_EQ(system_page()->device_name_field()->text(), QString("Stage Left"));
    EXPECT_EQ(system_page()->firmware_label()->text(), QString("2.1.7"));
    // The name "unnamed" counts as no name and brings the default back. An answer may also carry
    // just one of the keys.
    receive(vk_test::text_frame(57, "DEVNAME=unnamed\n"));
    EXPECT_EQ(system_page()->device_name_field()->text(), QString("VK-M50"));
}

// Names of up to 32 bytes are sent; a longer one is refused with a notice
// and the field keeps its text.
TEST_F(settings_page_test, device_names_up_to_32_bytes_are_sent) {
    tr_set_locale("en");
    struct name_case {
        QString typed;
        bool sent;
    };
    const QString han = QString::fromUtf8("舞"); // three bytes in UTF-8
    // The limit counts bytes, not characters: ten Han characters take 30 bytes, so with "ab" they
    // make 32 and pass, while "abc" makes 33 and is refused at only 13 characters.
    for (const name_case& c :
         {name_case{QString(32, 'N'), true}, name_case{QString(33, 'N'), false},
          name_case{han.repeated(10) + "ab", true}, name_case{han.repeated(10) + "abc", false}}) {
        SCOPED_TRACE(c.typed.toStdString());
        open_settings();
        show_entry(4);
        // A known text in the field lets a refused name be told from one that was taken over,
        // whatever the previous round left there.
        system_page()->set_device_name("Before");
        // Without this, the name frame of an accepted round would still be counted in the refused
        // round after it.
        port->sent.clear();
        test::click(system_page()->device_name_field());
        type_and_enter(c.typed);
        if (c.sent) {
            EXPECT_EQ(sent_texts(58), std::vector<std::string>{"DEVNAME=" + c.typed.toStdString()});
            EXPECT_EQ(system_page()->device_name_field()->text(), c.typed);
        } else {
            EXPECT_TRUE(sent_texts(58).empty());
            EXPECT_EQ(system_page()->device_name_field()->text(), QString("Before"));
            EXPECT_EQ(test::toast_text(), QString("Device name: at most 32 bytes!"));
        }
    }
}

TEST_F(settings_page_test, system_buttons_open_their_dialogs) {
    tr_set_locale("en");
    open_settings();
    show_entry(4);
    EXPECT_EQ(system_page()->password_button()->label()->text(), QString("Password..."));
    test::click(system_page()->password_button());
    test::click(system_page()->lock_button());
    test::click(system_page()->reset_button());
    // The leading "close" comes from entering the view, before any button is clicked.
    EXPECT_EQ(system.calls, (std::vector<std::string>{"close", "password", "lock", "reset"}));
}

// Choosing a language writes it for the next start; this run keeps its own.
TEST_F(settings_page_test, english_is_written_for_the_next_start_while_chinese_stays) {
    tr_set_locale("zh-cn");
    // The stored language starts out equal to the running one, so the Chinese option is checked at
    // first and the click on English is a real change.
    ASSERT_TRUE(settings_write_lang("zh-cn", ini));
    open_settings();
    show_entry(3);
    ASSERT_NE(languages(), nullptr);
    EXPECT_EQ(languages()->checked_option(), languages()->chinese());
    EXPECT_FALSE(languages()->notice()->isVisible());

    test::click(languages()->english());
    EXPECT_EQ(settings_read_lang(ini), "en");
    EXPECT_EQ(languages()->checked_option(), languages()->english());
    ASSERT_TRUE(languages()->notice()->isVisible());
    // The option's rectangle is mapped into the language view's coordinates so that it can be
    // compared with the notice's geometry.
    const QRect option(languages()->chinese()->mapTo(languages(), QPoint(0, 0)),
                       languages()->chinese()->size());
    // QRect::bottom() is top + height - 1, so the notice begins on the next pixel row: an option
    // at top 100 with height 40 has bottom 139, and the notice starts at 140.
    EXPECT_EQ(languages()->notice()->geometry().top(), option.bottom() + 1);
    // Centers are whole pixels, so widths of different parity can put them one pixel apart.
    EXPECT_NEAR(languages()->notice()->geometry().center().x(), option.center().x(), 1);
    // From here on the texts must still be Chinese, both in the shell and in the scenes view,
    // which is not on show.
    EXPECT_EQ(shell()->entry_label(3)->text(), QString("语言"));
    EXPECT_EQ(shell()->title()->text(), QString("语言"));
    EXPECT_EQ(scenes()->button(scene_call)->label()->text(), QString("调用模式"));
    EXPECT_STREQ(tr("主页"), "主页");
}

TEST_F(settings_page_test, only_en_and_zh_cn_check_an_option) {
    struct lang_case {
        const char* stored;
        int checked; // 0 English, 1 Chinese, -1 neither
    };
    // The stored text is matched exactly, case included: "EN" and "zh-CN" leave both options
    // unchecked, just as an unknown language does.
    for (const lang_case& c : {lang_case{"en", 0}, lang_case{"zh-cn", 1}, lang_case{"fr", -1},
                               lang_case{"EN", -1}, lang_case{"zh-CN", -1}}) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(settings_write_lang(c.stored, ini));
        // The option is chosen from the file when the view is entered, so each round leaves the
        // page after writing and comes back.
        ui_show_page(page_home, 0);
        open_settings();
        show_entry(3);
        QWidget* expected = c.checked == 0   ? languages()->english()
                            : c.checked == 1 ? languages()->chinese()
                                             : nullptr;
        EXPECT_EQ(languages()->checked_option(), expected);
        EXPECT_EQ(languages()->english()->isChecked(), c.checked == 0);
        EXPECT_EQ(languages()->chinese()->isChecked(), c.checked == 1);
        EXPECT_EQ(languages()->english()->label()->text(), QString("English"));
        EXPECT_EQ(languages()->chinese()->label()->text(), QString("简体中文"));
    }
}

TEST_F(settings_page_test, a_language_that_cannot_be_written_says_so) {
    tr_set_locale("en");
    // The read and write functions in env use the fixture's ini member at the time of the call, so
    // changing it here redirects them. The folder "missing" is never created, which makes the
    // write fail.
    ini = dir.filePath("missing/nativecfg.ini");
    open_settings();
    show_entry(3);
    test::click(languages()->chinese());
    EXPECT_EQ(test::toast_text(), QString("Cannot save the language setting!"));
    // The notice belongs to a language that was stored, so a failed write leaves it hidden and
    // shows only the toast.
    EXPECT_FALSE(languages()->notice()->isVisible());
}

} // namespace
} // namespace vk
