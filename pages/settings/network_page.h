// The network view (page 12, "network"): the mixer's wired interface on the
// left (DHCP or a fixed address) and its wireless one on the right, either an
// access point (name and key, with the address and URL where the mixer
// answers) or a station joining a network picked from a scan. Entering the
// view asks the mixer for every setting; each OK sends one key=value
// command, which the mixer applies at its next start.
#pragma once

#include <QLabel>
#include <memory>
#include <string>
#include <vector>

#include "model/kv_reader.h"
#include "ui/base/radio_group.h"
#include "ui/kit/page_view.h"

namespace vk {

class address_block;
class check_box;
class image_icon;
class label_button;
class panel_stack;
class ssid_picker;
class text_field;

class network_view : public page_view {
public:
    static constexpr int page = page_network;
    static constexpr const char* name = "network";
    // The shortest access-point key the page sends.
    static constexpr size_t ap_key_min = 8;

    network_view(page_services& s, QWidget* host);
    ~network_view() override;

    // Closes the picker and asks the mixer for the wired and wireless settings.
    void enter() override;
    // Closes the picker and forgets the access-point key (the next entry
    // reads it again).
    void leave() override;

    // A key of the mixer's answers; the view follows it.
    void take_answer(const std::string& key, const std::string& value);
    // Networks of a scan, appended to the picker's list.
    void add_networks(const std::vector<std::string>& names);
    // The mixer's result of a settings command (key=value lines).
    void settings_result(const std::string& text);

    address_block& wired() const { return *wired_; }
    address_block& station() const { return *station_; }
    label_button* wired_ok() const { return wired_ok_; }
    check_box* ap_option() const { return ap_option_; }
    check_box* station_option() const { return station_option_; }
    QWidget* wifi_state() const { return wifi_state_; }
    image_icon* wifi_icon() const { return wifi_icon_; }
    QWidget* ap_view() const { return ap_view_; }
    QWidget* station_view() const { return station_view_; }
    text_field* ap_name() const { return ap_name_; }
    text_field* ap_key() const { return ap_key_; }
    label_button* ap_ok() const { return ap_ok_; }
    QLabel* ap_address() const { return ap_address_; }
    QLabel* ap_url() const { return ap_url_; }
    QLabel* station_ssid() const { return station_ssid_; }
    label_button* station_ok() const { return station_ok_; }
    ssid_picker& picker() const { return *picker_; }

private:
    QWidget* make_panel(QWidget* row, const char* heading);
    void build_wired(QWidget* row);
    void build_wireless(QWidget* row);
    void build_mode_row(QWidget* panel);
    void build_ap_view();
    void build_station_view();
    void refresh_states();
    bool take_wireless_answer(const std::string& key, const std::string& value);
    void set_wifi_up(bool up);
    void send_wired();
    void send_ap();
    void send_station();
    void join_network(const std::string& ssid, const std::string& key);
    // True when the pairs went out.
    bool send(std::vector<kv_pair> pairs);

    std::unique_ptr<address_block> wired_;
    std::unique_ptr<address_block> station_;
    label_button* wired_ok_ = nullptr;
    check_box* ap_option_ = nullptr;
    check_box* station_option_ = nullptr;
    radio_group modes_;
    QWidget* wifi_state_ = nullptr;
    image_icon* wifi_icon_ = nullptr;
    panel_stack* views_ = nullptr;
    QWidget* ap_view_ = nullptr;
    QWidget* station_view_ = nullptr;
    text_field* ap_name_ = nullptr;
    text_field* ap_key_ = nullptr;
    label_button* ap_ok_ = nullptr;
    QLabel* ap_address_ = nullptr;
    QLabel* ap_url_ = nullptr;
    QLabel* station_ssid_ = nullptr;
    label_button* station_ok_ = nullptr;
    std::unique_ptr<ssid_picker> picker_;
};

} // namespace vk
