#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/settings_file.h"
#include "model/translation.h"

namespace {

TEST(settings_lang, default_follows_the_system_locale) {
    EXPECT_EQ(vk::default_lang_for(QLocale(QLocale::Chinese, QLocale::China)), "zh-cn");
    EXPECT_EQ(vk::default_lang_for(QLocale(QLocale::Chinese, QLocale::Taiwan)), "en");
    EXPECT_EQ(vk::default_lang_for(QLocale(QLocale::English, QLocale::UnitedStates)), "en");
    EXPECT_EQ(vk::default_lang_for(QLocale(QLocale::German, QLocale::Germany)), "en");
}

// The stored LANG value and the language that is then in force.
TEST(settings_lang, stored_values_select_the_language) {
    struct lang_case {
        const char* file_text; // nullptr: no file
        std::string read;      // settings_read_lang result
        const char* home;      // tr("主页") afterwards
    };
    const std::string sys = vk::default_lang_for(QLocale::system());
    const lang_case cases[] = {
        {nullptr, sys, sys == "en" ? "HOME" : "主页"},
        {"[app]\nLANG=\n", sys, sys == "en" ? "HOME" : "主页"},
        {"[other]\nLANG=zh-cn\n", sys, sys == "en" ? "HOME" : "主页"},
        {"[app]\nLANG=en\n", "en", "HOME"},
        {"[app]\nLANG=zh-cn\n", "zh-cn", "主页"},
        {"[app]\nLANG=EN\n", "EN", "HOME"},
        {"[app]\nLANG=zh-CN\n", "zh-CN", "HOME"},
        {"[app]\nLANG=abcdefghijklmnop\n", "abcdefghijk", "HOME"}, // 11 characters kept
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("nativecfg.ini");
        if (c.file_text != nullptr) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.file_text);
        }
        const std::string lang = vk::settings_read_lang(path);
        EXPECT_EQ(lang, c.read) << (c.file_text ? c.file_text : "(no file)");
        vk::translator t;
        t.init(vk::language_pack);
        t.set_locale(lang.c_str());
        EXPECT_STREQ(t.translate("主页"), c.home) << lang;
        // Reading never writes the file back.
        EXPECT_EQ(QFile::exists(path), c.file_text != nullptr);
    }
}

TEST(settings_lang, written_value_is_read_back) {
    QTemporaryDir dir;
    const QString path = dir.filePath("nativecfg.ini");
    vk::settings_write_lang("zh-cn", path);
    EXPECT_EQ(vk::settings_read_lang(path), "zh-cn");
    vk::settings_write_lang("en", path);
    EXPECT_EQ(vk::settings_read_lang(path), "en");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("[app]"));
}

} // namespace
