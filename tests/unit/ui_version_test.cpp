/*
 * Checks the version text made from a build date: two-digit year, month and zero-padded day, with
 * an unknown month name counting as 01.
 */
#include <gtest/gtest.h>

#include "model/ui_version.h"

namespace {

TEST(ui_version, made_from_the_build_date) {
    struct date_case {
        const char* date;
        const char* version;
    };
    for (const date_case& c :
         {date_case{"Dec 20 2025", "v1.0.25.1220"}, date_case{"Mar  4 2026", "v1.0.26.0304"},
          date_case{"Foo 31 2024", "v1.0.24.0131"}})
        EXPECT_EQ(vk::ui_version_text(c.date), c.version) << c.date;
}

} // namespace
