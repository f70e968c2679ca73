#include "pages/settings/network_value.h"

#include "model/kv_reader.h"
#include "model/text_checks.h"
#include "ui/message_box.h"
#include "ui/theme.h"
#include "ui/ui_tr.h"

namespace vk {

bool network_value_ok(const std::string& text) {
    if (text_fits_kv_value(text, kv_field_max)) return true;
    const bool line_break = text.find_first_of("\r\n") != std::string::npos;
    message_box_show(ui_tr(line_break ? "不能包含换行." : "最长63个字节."), theme::red);
    return false;
}

} // namespace vk
