// One entry of the device list: a checkable row with the device's name in
// white ("unnamed" shown as "VK-M50") and its address in grey brackets (a
// light grey on the green of a checked entry, where the grey is hard to
// read), or only the address when the device has no name.
#pragma once

#include <QLabel>

#include "link/discovery.h"
#include "ui/base/checkable_box.h"

namespace vk {

class device_entry : public checkable_box {
public:
    device_entry(QWidget* parent, const discovered_device& device);
    const discovered_device& device() const { return device_; }
    QLabel* name_label() const { return name_; }
    QLabel* address_label() const { return address_; }

protected:
    bool event(QEvent* e) override;

private:
    discovered_device device_;
    QLabel* name_;
    QLabel* address_;
};

} // namespace vk
