// The page kit: a page is one view widget, a page_view, built by the factory
// registered under its id (ui/kit/page_registry.h) inside the switcher's slot
// for it. A view overrides only the operations it needs and declares what it
// shows in its binding table; the default param_changed looks the id up
// there. A view holding a switcher of its own names it with nest(): every
// operation then reaches the view shown in that switcher first.
//
//   class dca_view : public page_view {
//   public:
//       static constexpr int page = page_dca;
//       static constexpr const char* name = "dca";
//       dca_view(page_services& s, QWidget* host);
//       void update(int group) override;
//   };
//   registry.add<dca_view>(services);
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "model/engine_events.h"
#include "ui/kit/page_ids.h"
#include "ui/kit/param_bindings.h"

namespace vk {

struct page_services;
class view_switcher;

class page_view : public QWidget {
public:
    // Fills `host`, the switcher's slot for the page.
    page_view(page_services& s, QWidget* host);
    // A view that works with nothing of the engine (a placeholder).
    explicit page_view(QWidget* host);

    // Another page replaces this one in the same switcher; stop timers here.
    virtual void leave() {}
    // The page becomes the shown page (not when shown again while shown).
    virtual void enter() {}
    // Every show request, after enter: what to show (a channel, a layer, ...).
    virtual void update(int /*argument*/) {}
    virtual void key(uint32_t /*key*/) {}
    virtual void encoder(int /*encoder*/, int /*steps*/) {}
    // Redraws what is bound to `id`. pushed: the mixer pushed the value
    // (false for read answers and local changes).
    virtual void param_changed(uint16_t id, uint16_t value, bool /*pushed*/) {
        bindings_.dispatch(id, value);
    }
    virtual void channel_name(int /*strip*/, const char* /*text*/) {}
    virtual void mode_name(int /*mode*/, const char* /*text*/) {}

    // The switcher inside the view that operations pass through, or null.
    view_switcher* nested() const { return nested_; }

    const param_bindings& bindings() const { return bindings_; }
    // The ids the view shows: its binding table's, unless it shows more.
    virtual std::vector<uint16_t> shown_ids() const { return bindings_.ids(); }
    // Asks the mixer for every id the view shows.
    void request_shown() const;

    // The view built in a switcher's slot, or null before the page was shown.
    static page_view* in(QWidget* slot);

protected:
    page_services& services() const { return *services_; }
    param_bindings& bindings() { return bindings_; }
    // The engine's events (model/engine_events.h).
    engine_events& events() const;
    // Calls `fn` on every `s` for as long as the view exists.
    template <class... Args, class Fn> void listen(signal<Args...>& s, Fn fn) {
        connections_.push_back(s.connect(std::move(fn)));
    }
    // Passes every operation on to the view shown in `switcher`, before this
    // view's own handling.
    void nest(view_switcher* switcher) { nested_ = switcher; }

private:
    page_services* services_ = nullptr;
    param_bindings bindings_;
    view_switcher* nested_ = nullptr;
    std::vector<scoped_connection> connections_;
};

// The view of type View in a switcher's slot (view_switcher_page,
// ui_root_page), or null: page_of<layer_view>::view(slot).
template <class View> struct page_of {
    static View* view(QWidget* slot) { return dynamic_cast<View*>(page_view::in(slot)); }
};

// Asks the mixer again for every id the shown page shows, the views shown
// over it included: after the mixer held the program back (locked by
// another client), the screen returns to the mixer's values.
void ui_request_shown_params();

} // namespace vk
