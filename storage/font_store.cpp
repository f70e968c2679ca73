/*
 * Loads the font in the initialiser of a static, so it is registered once and a failure's empty
 * name also lasts for the rest of the run.
 */
#include "storage/font_store.h"

#include <QFontDatabase>
#include <QStringList>

#include "storage/resource_store.h"

namespace vk {

QString ui_font_family() {
    static const QString family = [] {
        const std::string path = font_path();
        if (path.empty()) return QString();
        const int id = QFontDatabase::addApplicationFontFromData(res_map(path));
        if (id < 0) return QString();
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

} // namespace vk
