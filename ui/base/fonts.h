// The UI fonts: the resource store's TrueType face at fixed pixel sizes, with
// the system's symbol and emoji faces behind it for what it lacks (a song
// title with 🎵), so no character shows as an empty box.
#pragma once

#include <QFont>
#include <array>
#include <optional>

namespace vk {

// Fonts by pixel size 1 to 64, created on first request. Normal and bold faces
// are cached apart so a bold request never returns the normal face.
class font_cache {
public:
    static constexpr int max_size = 64;

    // The font of `size` pixels; a size outside 1..64, or no UI font at all,
    // gives the surface's default text font and caches nothing.
    QFont get(int size, bool bold);
    bool cached(int size, bool bold) const;

private:
    std::array<std::optional<QFont>, max_size> normal_;
    std::array<std::optional<QFont>, max_size> bold_;
};

// The faces asked, in order, for a character the UI face does not have
// (Debian's fonts-symbola, then a colour emoji face where one is installed).
extern const char* const symbol_fallback_families[2];

// The program's cache, used by font_get() and the named fonts below.
font_cache& font_cache_instance();

// Creates the six named fonts (14, 16, 24, 32, 20, 22 pixels).
void fonts_init();
QFont font_get(int size, bool bold = false);

QFont font_14(); // rarely used
QFont font_16(); // navigation captions, default toast font
QFont font_20(); // the surface's default text font
QFont font_22();
QFont font_24(); // values, list rows, success toasts
QFont font_32();

// The text font of the surface (the 20-pixel font once the UI is built).
QFont surface_default_font();

// Makes the 20-pixel font the application's default text font.
void fonts_set_app_default();

} // namespace vk
