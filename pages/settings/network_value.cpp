#include "pages/settings/network_value.h"

#include "model/kv_reader.h"
#include "ui/message_box.h"
#include "ui/theme.h"
#include "ui/ui_tr.h"

namespace vk {

bool network_value_ok(const std::string& text) {
    if (text.size() <= kv_field_max) return true;
    message_box_show(ui_tr("最长63个字节."), theme::red);
    return false;
}

} // namespace vk
