/*
 * Builds each UI font once per pixel size and weight, then hands out copies from the shared cache.
 * The named fonts all pass through font_get(), which asks for the normal face unless told
 * otherwise. Slots fill on first request, and fonts_init() fills six of them ahead of use. When no
 * font can be built, callers get the surface's font, or the application's while there is no
 * surface.
 */
#include "ui/base/fonts.h"

#include <QApplication>
#include <QStringList>

#include "storage/font_store.h"
#include "ui/base/ui_surface.h"

namespace vk {

const char* const symbol_fallback_families[2] = {"Symbola", "Noto Color Emoji"};

QFont font_cache::get(int size, bool bold) {
    if (size < 1 || size > max_size) return surface_default_font();
    // Size 1 lives at index 0, so size 64 takes the last slot, 63.
    auto& slot = (bold ? bold_ : normal_)[size - 1];
    if (slot) return *slot;
    const QString family = ui_font_family();
    // The slot stays empty here, so a later request asks for the family again.
    if (family.isEmpty()) return surface_default_font();
    QFont font(family);
    QStringList families{family};
    for (const char* fallback : symbol_fallback_families)
        families << QString::fromLatin1(fallback);
    font.setFamilies(families);
    font.setPixelSize(size);
    font.setBold(bold);
    slot = font;
    return font;
}

bool font_cache::cached(int size, bool bold) const {
    if (size < 1 || size > max_size) return false;
    return (bold ? bold_ : normal_)[size - 1].has_value();
}

font_cache& font_cache_instance() {
    static font_cache cache;
    return cache;
}

void fonts_init() {
    for (int size : {14, 16, 24, 32, 20, 22})
        font_get(size);
}

QFont font_get(int size, bool bold) {
    return font_cache_instance().get(size, bold);
}

QFont font_14() {
    return font_get(14);
}
QFont font_16() {
    return font_get(16);
}
QFont font_20() {
    return font_get(20);
}
QFont font_22() {
    return font_get(22);
}
QFont font_24() {
    return font_get(24);
}
QFont font_32() {
    return font_get(32);
}

void fonts_set_app_default() {
    QApplication::setFont(font_20());
}

QFont surface_default_font() {
    const QWidget* surface = ui_surface();
    return surface != nullptr ? surface->font() : QApplication::font();
}

} // namespace vk
