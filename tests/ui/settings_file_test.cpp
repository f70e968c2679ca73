/*
 * Tests the settings file from raw text up to the language shown. profile_get and profile_set work
 * on text alone, while the settings_read and settings_write functions work on a file path, here
 * always inside a temporary folder. A language value passes from the file through
 * settings_read_lang to the translator, which decides what is displayed. Missing or empty settings
 * fall back to defaults: the system's language, and the recall preview switched on.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/profile_ini.h"
#include "app/settings_file.h"
#include "model/translation.h"

namespace {

// Writes `text` as the settings file at `path`; no file for nullptr.
bool write_settings(const QString& path, const char* text) {
    // Success without a file: the caller then reads from a path where nothing exists.
    if (text == nullptr) return true;
    QFile f(path);
    // write returns -1 on failure, so an empty text still counts as written. The file is closed
    // when f goes out of scope, before the caller reads it.
    return f.open(QIODevice::WriteOnly) && f.write(text) >= 0;
}

// The country matters as well as the language: Chinese for Taiwan gets "en", like German.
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
    // The fallback depends on the machine running the test, so the expected value is computed
    // rather than fixed.
    const std::string sys = vk::default_lang_for(QLocale::system());
    // The value is returned as written, but the translator matches it by exact case: "zh-CN" is
    // read back unchanged and still shows "HOME". An unknown locale shows English too.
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
        // A new folder for each case, so the case without a file can't find the one before it.
        QTemporaryDir dir;
        const QString path = dir.filePath("nativecfg.ini");
        ASSERT_TRUE(write_settings(path, c.file_text));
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

// The Windows private-profile rules: names without regard to case, the value
// as written.
TEST(settings_profile, reads_a_key_by_the_private_profile_rules) {
    // Blanks around the section name, key and value are dropped, and so is one pair of quotes
    // around the value. A key that exists with no value gives an empty string, which differs from
    // a key that is not found.
    const struct {
        const char* text;
        const char* value; // nullptr: not found
    } cases[] = {
        {"[APP]\nlang=en\n", "en"},
        {"[App]\r\nLang=zh-cn\r\n", "zh-cn"},
        {"[app]\nLANG=zh-cn,en\n", "zh-cn,en"},             // one value, not a list
        {"[app]\nLANG=en;fallback zh\n", "en;fallback zh"}, // ";" inside a value
        {"[app]\n  LANG  =  en  \n", "en"},
        {"[ app ]\nLANG=en", "en"}, // no line end at the end
        {"[app]\nLANG=\"zh-cn\"\n", "zh-cn"},
        {"[app]\nLANG='en'\n", "en"},
        {"[app]\nLANG=a=b\n", "a=b"},
        {"[app]\nLANG=\n", ""},
        {"; settings\n[app]\n; LANG=zh-cn\nLANG=en\n", "en"},
        {"[app]\nLANG=en\nLANG=zh-cn\n", "en"}, // the first key counts
        {"[other]\nLANG=zh-cn\n[app]\nLANG=en\n", "en"},
        {"\xEF\xBB\xBF[app]\nLANG=en\n", "en"},
        {"[app]\nLANGUAGE=en\n", nullptr},
        {"[application]\nLANG=en\n", nullptr},
        {"LANG=en\n[app]\n", nullptr},
        {"[app]\nother=1\n[next]\nLANG=en\n", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> v = vk::profile_get(c.text, "app", "LANG");
        // Stops here on a mismatch, so a value found where none is expected is never compared with
        // nullptr below.
        ASSERT_EQ(v.has_value(), c.value != nullptr) << c.text;
        if (v) {
            EXPECT_EQ(*v, c.value) << c.text;
        }
    }
}

// Writing changes one line and keeps the rest of the file.
TEST(settings_profile, writes_one_key_and_keeps_the_rest) {
    // The key is rewritten as LANG, and the whole old value goes, with its "; old" tail. A key
    // that is missing goes after the last filled line of its section, before the blank line: x=1,
    // LANG=en, blank, [net]. A missing section is added at the end, after closing an unfinished
    // last line. Text without any line end gets \r\n, and otherwise the line ends already there
    // are followed.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"", "[app]\r\nLANG=en\r\n"},
        {"[APP]\nlang=zh-cn\n", "[APP]\nLANG=en\n"},
        {"; mine\n[app]\r\nLANG = zh-cn ; old\r\nx=1\r\n", "; mine\n[app]\r\nLANG=en\r\nx=1\r\n"},
        {"[app]\nx=1\n\n[net]\ny=2\n", "[app]\nx=1\nLANG=en\n\n[net]\ny=2\n"},
        {"[net]\ny=2", "[net]\ny=2\n[app]\nLANG=en\n"},
        {"[app]", "[app]\r\nLANG=en\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vk::profile_set(c.before, "app", "LANG", "en"), c.after) << c.before;
}

TEST(settings_lang, written_value_is_read_back) {
    QTemporaryDir dir;
    const QString path = dir.filePath("nativecfg.ini");
    ASSERT_TRUE(vk::settings_write_lang("zh-cn", path));
    EXPECT_EQ(vk::settings_read_lang(path), "zh-cn");
    // The second write meets an existing key and must replace it, since a read takes the first
    // match.
    ASSERT_TRUE(vk::settings_write_lang("en", path));
    EXPECT_EQ(vk::settings_read_lang(path), "en");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("[app]"));
}

// The recall preview is on unless turned off; its key lives beside LANG.
TEST(settings_recall_preview, is_on_unless_stored_off) {
    // An empty value leaves the preview on, and so does a 0 stored under another section.
    const struct {
        const char* file_text; // nullptr: no file
        bool on;
    } cases[] = {
        {nullptr, true},
        {"[app]\nLANG=en\n", true},
        {"[app]\nRECALL_PREVIEW=1\n", true},
        {"[app]\nRECALL_PREVIEW=\n", true},
        {"[app]\nrecall_preview = 0\n", false},
        {"[other]\nRECALL_PREVIEW=0\n", true},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("nativecfg.ini");
        ASSERT_TRUE(write_settings(path, c.file_text));
        EXPECT_EQ(vk::settings_read_recall_preview(path), c.on)
            << (c.file_text ? c.file_text : "(no file)");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("nativecfg.ini");
    ASSERT_TRUE(vk::settings_write_lang("zh-cn", path));
    ASSERT_TRUE(vk::settings_write_recall_preview(false, path));
    // Both settings share one section, so writing the preview must leave the language as it was.
    EXPECT_FALSE(vk::settings_read_recall_preview(path));
    EXPECT_EQ(vk::settings_read_lang(path), "zh-cn");
    ASSERT_TRUE(vk::settings_write_recall_preview(true, path));
    EXPECT_TRUE(vk::settings_read_recall_preview(path));
    // The folder does not exist, and the write reports this by returning false.
    EXPECT_FALSE(vk::settings_write_recall_preview(false, dir.filePath("missing/nativecfg.ini")));
}

} // namespace
