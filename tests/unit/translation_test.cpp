#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/translation.h"

namespace {

struct tr_case {
    const char* locale;
    const char* key;
    const char* expected;
};

class translation : public ::testing::TestWithParam<tr_case> {};

TEST_P(translation, looks_up_the_current_language) {
    const tr_case& c = GetParam();
    vk::translator t;
    ASSERT_EQ(t.init(vk::language_pack), 0);
    t.set_locale(c.locale);
    EXPECT_STREQ(t.translate(c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    cases, translation,
    ::testing::Values(tr_case{"en", "主页", "HOME"}, tr_case{"en", "导入成功!", "IMPORT SUCCESS!"},
                      tr_case{"en", "关", "OFF"}, tr_case{"en", "正相", "0"},
                      tr_case{"en", "反相", "180"},
                      tr_case{"en", "当前模式: %d", "Current mode: %d"},
                      tr_case{"en", "巴特沃斯", "BUTTER\nWORTH"},
                      tr_case{"en", "出厂设置已成功恢复! 设备将自动重新启动.",
                              "Factory settings restored successfully!\nThe device will restart "
                              "automatically."},
                      // Keys match exactly, trailing punctuation included.
                      tr_case{"en", "主页 ", "主页 "}, tr_case{"zh-cn", "主页", "主页"},
                      tr_case{"zh-cn", "关", "关"},
                      tr_case{"zh-cn", "当前模式: %d", "当前模式: %d"},
                      // Wrong case is no language: English stays in force.
                      tr_case{"EN", "主页", "HOME"}, tr_case{"zh-CN", "关", "OFF"}),
    [](const ::testing::TestParamInfo<tr_case>& info) {
        return "case" + std::to_string(info.index);
    });

TEST(translation_setup, refuses_missing_pack_and_unknown_locale) {
    vk::translator t;
    EXPECT_STREQ(t.translate("主页"), "主页"); // no language yet
    EXPECT_EQ(t.set_locale("en"), -1);
    EXPECT_EQ(t.init(nullptr), -1);
    const vk::language* empty[] = {nullptr};
    EXPECT_EQ(t.init(empty), -1);
    ASSERT_EQ(t.init(vk::language_pack), 0);
    EXPECT_EQ(t.set_locale("zh-cn"), 0);
    EXPECT_EQ(t.set_locale("zh-CN"), -1);
    EXPECT_STREQ(t.current()->locale, "zh-cn");
}

TEST(translation_setup, english_table_has_every_row) {
    int rows = 0;
    for (const vk::phrase* p = vk::phrases_en; p->key != nullptr; ++p)
        ++rows;
    // The UI's 180 texts, the six scene-file refusal reasons, the settings
    // pages' 18 (scene transfer results, scene files on disk, refusals), the
    // filter family the input page shows, the network and password pages'
    // four refusals, the key map and accessible names' 26, the connection
    // health panel's 19 texts with the link log's 14 event texts and eight
    // counts of repeated events, the offline marking's three and the locked
    // mixer's refusal, the recall preview and its setting's 11, the 48
    // parameter names of previews and history labels with the 13 names of
    // links, follow masks and other globals there, the undo button's and
    // the undo messages' 11, and the eight texts once written in English only
    // (device list, network modes and addresses, Wi-Fi list), the six titles
    // and captions of overlays and dialogs, and the key map's five rows for
    // undo, redo and the keyboard focus.
    EXPECT_EQ(rows,
              180 + 6 + 18 + 1 + 4 + 26 + 19 + 14 + 8 + 3 + 1 + 11 + 48 + 13 + 11 + 8 + 6 + 5);
}

TEST(translation_setup, language_without_table_uses_the_fallback) {
    static const vk::language plain{"xx", nullptr};
    static const vk::language en{"en", vk::phrases_en};
    const vk::language* pack[] = {&en, &plain, nullptr};
    vk::translator t;
    ASSERT_EQ(t.init(pack), 0);
    ASSERT_EQ(t.set_locale("xx"), 0);
    EXPECT_STREQ(t.translate("主页"), "HOME");
    EXPECT_STREQ(t.translate("未翻译的文字"), "未翻译的文字");
}

// A text made in each language (a formatted channel name), the current
// language left as it was.
TEST(translation_setup, a_text_is_made_in_each_language_and_the_language_stays) {
    const vk::language* before = vk::tr_instance().current();
    ASSERT_EQ(vk::tr_init(vk::language_pack), 0);
    ASSERT_EQ(vk::tr_set_locale("zh-cn"), 0);
    const std::vector<std::string> texts =
        vk::in_each_language([] { return std::string(vk::tr("主页")) + "1"; });
    EXPECT_EQ(texts, (std::vector<std::string>{"HOME1", "主页1"}));
    EXPECT_STREQ(vk::tr("主页"), "主页");
    vk::tr_set_locale(before != nullptr ? before->locale : "en");
}

} // namespace
