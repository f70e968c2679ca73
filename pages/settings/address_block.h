// The addressing of one network interface on the network page: the box
// "自动获得IP地址" and the fields of the address, mask, gateway and DNS
// server. The wired side and the wireless station each have one; their keys
// differ only in the prefix ("ETH_" or "WIFI_").
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/kv_reader.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/text_field.h"

namespace vk {

class address_block {
public:
    enum field : int { ip, netmask, gateway, dns, field_count };

    // Adds the box and the four rows to `panel`, a flex column. `changed`
    // runs after the user checks or unchecks the box.
    address_block(QWidget* panel, const char* key_prefix, std::function<void()> changed);

    check_box* dhcp() const { return dhcp_; }
    text_field* at(field f) const { return fields_[static_cast<size_t>(f)]; }

    // The fields are editable only while the box is unchecked.
    void refresh();
    // A key of a mixer's answer ("ETH_IP" ...); false when it is not one of
    // this block's keys.
    bool take_answer(const std::string& key, const std::string& value);
    // The block's settings: DHCP "on" or "off", then the four addresses.
    std::vector<kv_pair> kv_pairs() const;

private:
    void dhcp_clicked();
    void address_entered(field f, const std::string& text);

    std::string prefix_;
    std::function<void()> changed_;
    check_box* dhcp_ = nullptr;
    std::array<text_field*, field_count> fields_{};
};

} // namespace vk
