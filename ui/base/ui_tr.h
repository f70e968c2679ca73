// The translation of a Chinese UI literal (tr) as a QString, for widgets:
// inside a QObject member, a bare tr() would name Qt's own.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "model/translation.h"

namespace vk {

inline QString ui_tr(const char* text) {
    return QString::fromUtf8(vk::tr(text));
}

// What `make` gives in each of the program's languages (see in_each_language).
inline QStringList ui_tr_each(const std::function<std::string()>& make) {
    QStringList texts;
    for (const std::string& text : in_each_language(make))
        texts.push_back(QString::fromStdString(text));
    return texts;
}

} // namespace vk
