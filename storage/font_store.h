// Registers the resource store's TrueType font with Qt's font database.
#pragma once

#include <QString>

namespace vk {

// Family name of the UI font, registered on first call; empty when the store
// holds no .ttf file or it cannot be loaded.
QString ui_font_family();

} // namespace vk
