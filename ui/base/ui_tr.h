// The translation of a Chinese UI literal (tr) as a QString, for widgets:
// inside a QObject member, a bare tr() would name Qt's own.
#pragma once

#include <QString>

#include "model/translation.h"

namespace vk {

inline QString ui_tr(const char* text) {
    return QString::fromUtf8(vk::tr(text));
}

} // namespace vk
