// The device list: a dimmed cover over everything with a panel listing the
// mixers a discovery scan found. The user checks one and connects to it, or
// chooses the demo; either closes the page.
#pragma once

#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <vector>

#include "link/discovery.h"
#include "ui/shell/device_entry.h"
#include "ui/widgets/label_button.h"

namespace vk {

// Delay between opening the page and its first scan.
constexpr int device_list_first_scan_ms = 100;

using device_scan_done = std::function<void(const std::vector<discovered_device>&)>;

// What the page needs of the program: the link and the engine.
class device_list_hooks {
public:
    virtual ~device_list_hooks() = default;
    // The page opens: no peer, not connected, no pending requests, so nothing
    // goes to the network until a mixer is chosen.
    virtual void device_list_opened() = 0;
    // Starts a scan that ends with `done`; false when none could start.
    virtual bool device_list_scan(device_scan_done done) = 0;
    // Connect: `device` becomes the peer and the full read starts.
    virtual void device_list_connect(const discovered_device& device) = 0;
};

// The program's hooks (null: the page lists nothing and connects nowhere).
void device_list_set_hooks(device_list_hooks* hooks);

class device_list_page : public QWidget {
public:
    explicit device_list_page(QWidget* surface);

    QWidget* panel() const { return panel_; }
    // The list's frame (its rows scroll inside).
    QWidget* list() const { return list_; }
    label_button* refresh_button() const { return refresh_; }
    label_button* connect_button() const { return connect_; }
    label_button* demo_button() const { return demo_; }
    const std::vector<device_entry*>& entries() const { return entries_; }
    bool scanning() const { return scanning_; }

    // One scan filling the list (also the "Refresh" action): empties the
    // list, scans, and lists what was found. Ignored while a scan runs.
    void scan();
    void close_page();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* make_header();
    QWidget* make_list();
    QWidget* make_buttons();
    void clear_entries();
    void add_entries(const std::vector<discovered_device>& devices);
    void entry_clicked(device_entry* entry);
    void connect_clicked();

    QWidget* panel_;
    label_button* refresh_ = nullptr;
    label_button* connect_ = nullptr;
    label_button* demo_ = nullptr;
    QWidget* list_ = nullptr;
    QWidget* rows_ = nullptr;
    std::vector<device_entry*> entries_;
    bool scanning_ = false;
    QImage glow_;
    QSize glow_size_;
    qreal glow_dpr_ = 0;
};

// Opens the page: forgets the peer and pending requests, then creates the
// page (its first scan follows 100 ms later) or brings the existing one to
// the front.
void device_list_open();
// The page, or null when it is not open.
device_list_page* device_list_get();
bool device_list_shown();

} // namespace vk
