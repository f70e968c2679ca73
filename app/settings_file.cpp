#include "app/settings_file.h"

#include <QSettings>

namespace vk {

namespace {
constexpr int lang_capacity = 12; // buffer of 12 bytes: at most 11 characters
const char* const lang_key = "app/LANG";
} // namespace

QString settings_file_path() {
    return QStringLiteral("nativecfg.ini");
}

std::string default_lang_for(const QLocale& locale) {
    const bool prc = locale.language() == QLocale::Chinese && locale.territory() == QLocale::China;
    return prc ? "zh-cn" : "en";
}

std::string settings_read_lang(const QString& ini_path) {
    const QSettings settings(ini_path, QSettings::IniFormat);
    std::string value = settings.value(QLatin1String(lang_key)).toString().toStdString();
    if (value.empty()) value = default_lang_for(QLocale::system());
    if (value.size() > lang_capacity - 1) value.resize(lang_capacity - 1);
    return value;
}

void settings_write_lang(const std::string& text, const QString& ini_path) {
    QSettings settings(ini_path, QSettings::IniFormat);
    settings.setValue(QLatin1String(lang_key), QString::fromStdString(text));
    settings.sync();
}

} // namespace vk
