/*
 * Checks that the drive-style paths used by the program find the bundled Qt resources in any
 * letter case, and that a usable UI font comes with them. Lookups go through res_resolve for the
 * resource path and res_read for the bytes, and both come back empty for a missing file. The font
 * test follows the chain from font_path through the file's bytes to the family that QFontDatabase
 * reports on.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>

#include "storage/font_store.h"
#include "storage/resource_store.h"

namespace {

TEST(resource_store, res_path_prefixes_the_drive) {
    EXPECT_EQ(vk::res_path("res/media/png_icon_play.png"), "0:res/media/png_icon_play.png");
}

TEST(resource_store, lookups_ignore_case) {
    const char* const spellings[] = {"0:res/test/mixed_case.png", "0:RES/TEST/MIXED_CASE.PNG",
                                     "res/Test/Mixed_Case.png", "/res/test/mixed_case.png"};
    for (const char* path : spellings) {
        EXPECT_EQ(vk::res_resolve(path), QStringLiteral(":/RES/TEST/Mixed_Case.PNG")) << path;
        // Decoding proves the path names a real image; a failed load would have size 0x0.
        EXPECT_EQ(QImage(vk::res_resolve(path)).size(), QSize(6, 4)) << path;
    }
    EXPECT_TRUE(vk::res_resolve("0:res/test/missing.png").isEmpty());
    EXPECT_TRUE(vk::res_read("0:res/test/missing.png").isEmpty());
}

TEST(resource_store, first_ttf_ignores_the_case_of_the_extension) {
    using names = std::vector<std::string>;
    EXPECT_EQ(vk::first_ttf(names{"readme.txt", "Face.TTF", "other.ttf"}), "Face.TTF");
    EXPECT_EQ(vk::first_ttf(names{"a.ttf.bak", "b.TtF"}), "b.TtF");
    EXPECT_EQ(vk::first_ttf(names{"ttf", "x.otf"}), "");
    EXPECT_EQ(vk::first_ttf(names{}), "");
}

TEST(resource_store, ui_font_covers_latin_and_chinese) {
    const std::string path = vk::font_path();
    // rfind from position 0 can match only at the start, so this is a prefix check.
    ASSERT_EQ(path.rfind("0:font/", 0), 0u) << path;
    EXPECT_FALSE(vk::res_read(path).isEmpty());
    const QString family = vk::ui_font_family();
    ASSERT_FALSE(family.isEmpty());
    const auto systems = QFontDatabase::writingSystems(family);
    EXPECT_TRUE(systems.contains(QFontDatabase::Latin));
    EXPECT_TRUE(systems.contains(QFontDatabase::SimplifiedChinese));
}

} // namespace
