// nativecfg.ini in the working directory, section "app": the language
// ("LANG") and whether a scene call shows its preview first
// ("RECALL_PREVIEW"), read and written by the Windows private-profile rules
// (see profile_ini.h).
#pragma once

#include <QLocale>
#include <QString>
#include <string>

namespace vk {

// The settings file the program uses: "nativecfg.ini" in the current directory.
QString settings_file_path();

// "zh-cn" on a Chinese (PRC) system locale, otherwise "en".
std::string default_lang_for(const QLocale& locale);

// The stored "LANG" value (at most 11 characters), or default_lang_for the
// system locale when the file or the key is missing or the value is empty.
// Nothing is written back.
std::string settings_read_lang(const QString& ini_path = settings_file_path());

// Stores "LANG" = `text`, keeping every other line of the file; takes effect
// at the next start. False when the file could not be written.
bool settings_write_lang(const std::string& text, const QString& ini_path = settings_file_path());

// Whether calling a scene first reads it from the mixer and shows what it
// would change: on unless "RECALL_PREVIEW" is stored as "0".
bool settings_read_recall_preview(const QString& ini_path = settings_file_path());

// Stores "RECALL_PREVIEW" as "1" or "0", keeping every other line of the
// file. False when the file could not be written.
bool settings_write_recall_preview(bool on, const QString& ini_path = settings_file_path());

} // namespace vk
