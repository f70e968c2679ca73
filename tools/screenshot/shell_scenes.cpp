/*
 * Puts the navigation bar and the device list into the state a screenshot asks for. Bar options
 * are applied through the bar's own functions and synthetic mouse clicks. The device list gets
 * hooks that run a real scan but ignore connect requests, and the event loop is then pumped by
 * hand until the scan has started and ended.
 */
#include "tools/screenshot/shell_scenes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "link/device_scan.h"
#include "ui/base/obj_helpers.h"
#include "ui/shell/device_list_page.h"
#include "ui/shell/nav_bar.h"

namespace vk::shot {

namespace {

constexpr int scan_wait_ms = 5000;

// The device list's scan with the real scanner; it connects nowhere.
class scan_only_hooks : public device_list_hooks {
public:
    void device_list_opened() override {}
    bool device_list_scan(device_scan_done done) override {
        return scan_.start(device_scan_targets(), std::move(done));
    }
    void device_list_connect(const discovered_device&) override {}

private:
    device_scan scan_;
};

// sendEvent() delivers directly and returns after the handlers have run, so the events can live on
// the stack and the press is handled before the release is built.
void click(QWidget* w) {
    const QPointF at = QRectF(w->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Qt's held-buttons argument describes the state after the event: the left button on a
        // press, none on a release.
        QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// Moves the bar of every strip that has one to the next level of `levels`
// (dB, comma-separated, repeated as needed), in the order of the bars.
void show_levels(QWidget* bar, const std::string& levels) {
    std::vector<double> db;
    for (const QString& part : QString::fromStdString(levels).split(',', Qt::SkipEmptyParts))
        db.push_back(part.toDouble());
    // Text such as "," leaves no levels, and the modulo below would then divide by zero.
    if (db.empty()) return;
    for (int cls = 1; cls <= 4; ++cls) {
        for (int index = 0; index < 26; ++index) {
            const std::optional<nav_bar_slot> slot = nav_bar_slot_of(cls, index);
            if (!slot) continue;
            // The level is picked by the bar's own number, not by the loop's count of strips: with
            // three levels, bar 4 takes the one at index 1.
            const size_t n = static_cast<size_t>(slot->layer * nav_layer_bars + slot->bar);
            nav_bar_fader_changed(bar, cls, index, db[n % db.size()]);
        }
    }
}

// The condition is tested before the clock, so one that already holds returns at once. Each call
// has its own limit of scan_wait_ms.
bool wait_for(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > scan_wait_ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace

void apply_nav_options(const option_map& options) {
    auto* bar = dynamic_cast<nav_bar*>(nav_bar_get());
    if (bar == nullptr) return;
    if (auto it = options.find("-faders"); it != options.end()) show_levels(bar, it->second);
    if (auto it = options.find("-online"); it != options.end())
        nav_bar_set_online(bar, it->second != "0");
    if (auto it = options.find("-tab"); it != options.end()) {
        const int tab = std::atoi(it->second.c_str());
        // atoi() gives 0 for text without a number, so that clicks tab 0; numbers out of range
        // click nothing.
        if (tab >= 0 && tab < nav_tab_count) click(bar->tab(tab));
    }
}

bool open_device_list(const option_map& options) {
    // A screenshot never asks beyond this computer.
    if (qEnvironmentVariableIsEmpty("VKM50_DISCOVERY")) qputenv("VKM50_DISCOVERY", "127.0.0.1");
    // Static, so the hooks and the scanner inside them outlive this call.
    static scan_only_hooks hooks;
    device_list_set_hooks(&hooks);
    device_list_open();
    device_list_page* page = device_list_get();
    if (page == nullptr) return false;
    // Waiting for the end alone would succeed at once if the scan had not begun yet, so its start
    // is awaited first.
    if (!wait_for([page] { return page->scanning(); }) ||
        !wait_for([page] { return !page->scanning(); }))
        return false;
    if (auto it = options.find("-check"); it != options.end()) {
        // A negative number turns into a huge size_t, so the one comparison below rejects it too.
        const size_t n = static_cast<size_t>(std::atoi(it->second.c_str()));
        if (n < page->entries().size()) obj_set_checked(page->entries()[n], true);
    }
    return true;
}

} // namespace vk::shot
