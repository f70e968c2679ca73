#include "app/settings_file.h"

#include <QFile>
#include <QSaveFile>

#include "app/profile_ini.h"
#include "model/translation.h"

namespace vk {

namespace {
constexpr int lang_capacity = 12; // buffer of 12 bytes: at most 11 characters
const char* const app_section = "app";
const char* const lang_key = "LANG";
const char* const recall_preview_key = "RECALL_PREVIEW";
const char* const value_off = "0";
const char* const value_on = "1";

std::string file_text(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

// Stores `key` = `value` in the section, keeping every other line. Written
// whole to a temporary file and renamed over the old one, so a failed write
// leaves the old file as it was.
bool write_key(const char* key, const std::string& value, const QString& ini_path) {
    const std::string updated = profile_set(file_text(ini_path), app_section, key, value);
    QSaveFile f(ini_path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(updated.data(), static_cast<qint64>(updated.size()));
    return f.commit();
}
} // namespace

QString settings_file_path() {
    return QStringLiteral("nativecfg.ini");
}

std::string default_lang_for(const QLocale& locale) {
    return lang_for_locale_name(locale.name().toStdString());
}

std::string settings_read_lang(const QString& ini_path) {
    std::string value = profile_get(file_text(ini_path), app_section, lang_key).value_or("");
    if (value.empty()) value = default_lang_for(QLocale::system());
    if (value.size() > lang_capacity - 1) value.resize(lang_capacity - 1);
    return value;
}

bool settings_write_lang(const std::string& text, const QString& ini_path) {
    return write_key(lang_key, text, ini_path);
}

bool settings_read_recall_preview(const QString& ini_path) {
    return profile_get(file_text(ini_path), app_section, recall_preview_key) != value_off;
}

bool settings_write_recall_preview(bool on, const QString& ini_path) {
    return write_key(recall_preview_key, on ? value_on : value_off, ini_path);
}

} // namespace vk
