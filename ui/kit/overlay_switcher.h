// The inner page switcher of a channel page: a view switcher that floats over
// the whole page, hidden until one of its overlay pages (dynamics, bus sends,
// ...) is shown. The channel page prepares an overlay while it stays hidden,
// shows it on demand, and passes its operations on to the overlay page; the
// overlay page hides it again with overlay_close (its close button).
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

namespace vk {

class page_view;
class view_switcher;

class overlay_switcher : public QWidget {
public:
    // Over `page` (following its size), for the page ids `ids`.
    overlay_switcher(QWidget* page, const std::vector<int>& ids);

    // Shows page `id` with `argument` in the switcher, which stays as it is
    // (hidden or shown).
    void prepare(int id, int argument);
    // Shows page `id` with `argument` and the switcher over the page.
    void show_page(int id, int argument);
    void close();
    bool shown() const { return !isHidden(); }
    int current_id() const;
    view_switcher* switcher() const { return switcher_; }

    // While shown, a desktop key (`key` with desktop_key_flag) belongs to
    // the switcher: Esc closes it, any other goes to the overlay page. False
    // while hidden.
    bool take_key(uint32_t key);

    // Runs `fn` on the overlay page shown in the switcher (also while the
    // switcher is hidden).
    void forward(const std::function<void(page_view&)>& fn) const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    view_switcher* switcher_ = nullptr;
};

// Hides the overlay switcher that holds `w`; false when `w` is in none.
bool overlay_close(QWidget* w);

} // namespace vk
