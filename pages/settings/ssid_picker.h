// The network page's picker of a wireless network to join: a dark cover over
// the page with a glowing box holding the scanned networks (one can be
// checked), "刷新" to scan again, the network's password and "取消" / "确认".
// The password is forgotten whenever the picker closes.
#pragma once

#include <QLabel>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/base/radio_group.h"

namespace vk {

class cover;
class label_button;
class text_field;

class ssid_picker {
public:
    using confirm_fn = std::function<void(const std::string& ssid, const std::string& password)>;

    // Builds the picker, hidden, over `page`. `refresh` asks the mixer for a
    // scan; `confirm` gets the checked network and the password.
    ssid_picker(QWidget* page, std::function<void()> refresh, confirm_fn confirm);
    ~ssid_picker();
    ssid_picker(const ssid_picker&) = delete;
    ssid_picker& operator=(const ssid_picker&) = delete;

    void open();
    void close();
    bool is_open() const;

    // Appends one checkable entry per name.
    void add_networks(const std::vector<std::string>& names);

    cover* layer() const { return cover_; }
    QWidget* panel() const { return panel_; }
    label_button* refresh_button() const { return refresh_; }
    label_button* cancel_button() const { return cancel_; }
    label_button* confirm_button() const { return confirm_; }
    text_field* password() const { return password_; }
    const std::vector<QPointer<label_button>>& entries() const { return entries_; }

private:
    void build_head();
    void build_list();
    void build_buttons();
    void clear_list();
    void confirmed();

    std::function<void()> refresh_fn_;
    confirm_fn confirm_fn_;
    cover* cover_ = nullptr;
    QWidget* panel_ = nullptr;
    QWidget* rows_ = nullptr;
    label_button* refresh_ = nullptr;
    label_button* cancel_ = nullptr;
    label_button* confirm_ = nullptr;
    text_field* password_ = nullptr;
    std::vector<QPointer<label_button>> entries_;
    std::unique_ptr<radio_group> group_;
};

} // namespace vk
