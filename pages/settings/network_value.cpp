/*
 * Checks a value's length in bytes, not characters: 21 three-byte Chinese characters make 63 and
 * pass, 22 do not.
 */
#include "pages/settings/network_value.h"

#include "model/kv_reader.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/shell/message_box.h"

namespace vk {

bool network_value_ok(const std::string& text) {
    if (text.size() <= kv_field_max) return true;
    message_box_show(ui_tr("最长63个字节."), theme::red);
    return false;
}

} // namespace vk
