/*
 * Keeps one network interface's DHCP box and address fields in step with the mixer's key-value
 * settings. take_answer() puts arriving values into the widgets and kv_pairs() reads the same
 * widgets back, so they hold the only copy of the settings. One table of captions and keys serves
 * both directions, with the block's prefix put before each key. A change of the box reaches the
 * fields' editable state only when refresh() runs.
 */
#include "pages/settings/address_block.h"

#include "model/text_checks.h"
#include "pages/settings/field_row.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

struct field_info {
    const char* caption;
    const char* key; // after the prefix
    const char* initial;
};

// In the order of the enum `field`: one index picks the entry here and the widget in fields_.
constexpr field_info field_infos[] = {
    {"IP地址:", "IP", "0.0.0.0"},
    {"子网掩码:", "NETMASK", "0.0.0.0"},
    {"默认网关:", "GATEWAY", "0.0.0.0"},
    {"DNS服务器:", "DNS", "8.8.8.8"},
};

constexpr char no_address[] = "0.0.0.0";
constexpr char dhcp_key[] = "DHCP";
constexpr char dhcp_off[] = "off";

} // namespace

address_block::address_block(QWidget* panel, const char* key_prefix, std::function<void()> changed)
    : prefix_(key_prefix), changed_(std::move(changed)) {
    dhcp_ = new check_box(panel, ui_tr("自动获得IP地址"));
    set_text_color(dhcp_, theme::white);
    dhcp_->setChecked(true);
    QObject::connect(dhcp_, &check_box::clicked, [this] { dhcp_clicked(); });
    for (int f = 0; f < field_count; ++f) {
        text_field* input = field_row_add(panel, field_infos[f].caption, network_row);
        input->set_value(field_infos[f].initial);
        input->set_on_entered(
            [this, f](const std::string& text) { address_entered(static_cast<field>(f), text); });
        fields_[static_cast<size_t>(f)] = input;
    }
}

void address_block::refresh() {
    for (text_field* input : fields_)
        input->set_editable(!dhcp_->isChecked());
}

// Checking the box clears the addresses, which the mixer then gets itself.
void address_block::dhcp_clicked() {
    if (dhcp_->isChecked())
        for (text_field* input : fields_)
            input->set_value(no_address);
    // Runs after the clearing, so a callback that reads kv_pairs() gets the new state.
    if (changed_) changed_();
}

// Only a dotted address is taken; anything else leaves the field as it was.
void address_block::address_entered(field f, const std::string& text) {
    if (text_is_dotted_quad(text)) at(f)->set_value(text);
}

bool address_block::take_answer(const std::string& key, const std::string& value) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. With the prefix "ETH_", "ETH_IP" leaves "IP" and fills field 0, while "WIFI_IP" is
    // refused.
    if (key.rfind(prefix_, 0) != 0) return false;
    const std::string name = key.substr(prefix_.size());
    if (name == dhcp_key) {
        // Any value but exactly "off" checks the box.
        dhcp_->setChecked(value != dhcp_off);
        return true;
    }
    for (int f = 0; f < field_count; ++f) {
        if (name != field_infos[f].key) continue;
        fields_[static_cast<size_t>(f)]->set_value(value);
        return true;
    }
    return false;
}

std::vector<kv_pair> address_block::kv_pairs() const {
    std::vector<kv_pair> out{{prefix_ + dhcp_key, dhcp_->isChecked() ? "on" : dhcp_off}};
    // The addresses are listed whether or not DHCP is on.
    for (int f = 0; f < field_count; ++f)
        out.push_back({prefix_ + field_infos[f].key, fields_[static_cast<size_t>(f)]->value()});
    return out;
}

} // namespace vk
