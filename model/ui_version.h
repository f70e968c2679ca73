// The version the system page shows for this program, made from its build
// date: "v1.0.YY.MMDD".
#pragma once

#include <string>

namespace vk {

// `build_date` as the compiler's __DATE__ gives it: "Dec 20 2025" (a
// three-letter English month, the day, the year). An unknown month counts as
// January. "Dec 20 2025" gives "v1.0.25.1220".
std::string ui_version_text(const char* build_date);

// The version of this build.
std::string ui_version_of_build();

} // namespace vk
