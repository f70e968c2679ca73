// Read-only resource store holding the UI images and the TrueType font.
//
// Files live in the Qt resource system under RES/ and FONT/ with mixed-case
// names (e.g. RES/COMMON/IMG_BACK.PNG). The program names them by "0:" paths in
// lower case ("0:res/common/img_back.png"); lookups ignore case.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

namespace vk {

// "0:" followed by `path`, e.g. "0:res/media/png_icon_play.png".
std::string res_path(const std::string& path);

// "0:font/<name>" of the first file in FONT whose extension is ".ttf" in any
// case; empty when there is none.
std::string font_path();

// The first name in a folder listing (files only, in listing order) whose
// extension is ".ttf" in any case; empty when there is none.
std::string first_ttf(const std::vector<std::string>& names);

// The Qt resource path (":/RES/...") of a "0:" path or a bare path, matched
// without regard to case; empty when no such file exists.
QString res_resolve(const std::string& path);
// The bytes of a file stored without compression, used in place (no copy);
// a compressed file is read as res_read does.
QByteArray res_map(const std::string& path);

// The bytes of a resource file; empty when it does not exist.
QByteArray res_read(const std::string& path);

} // namespace vk
