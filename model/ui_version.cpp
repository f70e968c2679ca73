/*
 * Parses the build date and formats it with fixed-width numbers; a date that does not parse gives
 * a version of zeros.
 */
#include "model/ui_version.h"

#include <cstdio>
#include <cstring>

namespace vk {

namespace {

constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int month_number(const char* abbreviation) {
    for (int m = 0; m < 12; ++m)
        if (std::strcmp(abbreviation, months[m]) == 0) return m + 1;
    return 1;
}

} // namespace

std::string ui_version_text(const char* build_date) {
    char month[4] = {};
    int day = 0;
    int year = 0;
    // The width 3 leaves room for the terminator in month. %d skips padding blanks, so "Jan  5
    // 2026" gives "v1.0.26.0105".
    if (std::sscanf(build_date, "%3s %d %d", month, &day, &year) != 3) return "v1.0.00.0000";
    char text[32];
    std::snprintf(text, sizeof text, "v1.0.%02d.%02d%02d", (year - 2000) % 100, month_number(month),
                  day % 100);
    return text;
}

std::string ui_version_of_build() {
    return ui_version_text(__DATE__);
}

} // namespace vk
