// The page kit's adapter: a page is one view widget (a page_view) that the
// view switcher's page operations are forwarded to. A view overrides only the
// operations it needs and declares what it shows in its binding table; the
// default param_changed looks the id up there.
//
//   class dca_view : public page_view {
//   public:
//       static constexpr int page = page_dca;
//       static constexpr const char* name = "dca";
//       dca_view(page_services& s, QWidget* host);
//       void update(int group) override;
//   };
//   registry.add(std::make_unique<view_page<dca_view>>(services));
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/engine_events.h"
#include "ui/page_ops.h"
#include "ui/param_bindings.h"

namespace vk {

struct page_services;

class page_view : public QWidget {
public:
    // Fills `host`, the switcher's page container.
    page_view(page_services& s, QWidget* host);

    virtual void enter() {}
    virtual void leave() {}
    virtual void update(int /*argument*/) {}
    virtual void key(uint32_t /*key*/) {}
    virtual void encoder(int /*encoder*/, int /*steps*/) {}
    // Redraws what is bound to `id`.
    virtual void param_changed(uint16_t id, uint16_t value, bool /*pushed*/) {
        bindings_.dispatch(id, value);
    }
    virtual void channel_name(int /*strip*/, const char* /*text*/) {}
    virtual void mode_name(int /*mode*/, const char* /*text*/) {}

    const param_bindings& bindings() const { return bindings_; }
    // The ids the view shows: its binding table's, unless it shows more.
    virtual std::vector<uint16_t> shown_ids() const { return bindings_.ids(); }
    // Asks the mixer for every id the view shows.
    void request_shown() const;

protected:
    page_services& services() const { return services_; }
    param_bindings& bindings() { return bindings_; }
    // The engine's events (model/engine_events.h).
    engine_events& events() const;
    // Calls `fn` on every `s` for as long as the view exists.
    template <class... Args, class Fn> void listen(signal<Args...>& s, Fn fn) {
        connections_.push_back(s.connect(std::move(fn)));
    }

private:
    page_services& services_;
    param_bindings bindings_;
    std::vector<scoped_connection> connections_;
};

// Asks the mixer again for every id the shown page shows, the views shown
// over it included: after the mixer held the program back (locked by
// another client), the screen returns to the mixer's values.
void ui_request_shown_params();

// The page operations of every view page: create the view once, then
// forward. The view type is only needed to create it.
class view_page_ops : public page_ops {
public:
    using page_ops::page_ops;

    void leave(QWidget* page) override;
    void enter(QWidget* page) override;
    void update(QWidget* page, int argument) override;
    void key(QWidget* page, uint32_t key) override;
    void encoder(QWidget* page, int encoder, int steps) override;
    void param_changed(QWidget* page, uint16_t id, uint16_t value, bool pushed) override;
    void channel_name(QWidget* page, int strip, const char* text) override;
    void mode_name(QWidget* page, int mode, const char* text) override;

    // The view inside a page container, or null before create.
    static page_view* view_of(QWidget* page);
};

template <class View> class view_page : public view_page_ops {
public:
    explicit view_page(page_services& s) : view_page_ops(View::page, View::name), services_(s) {}

    void create(QWidget* page, int) override { (new View(services_, page))->show(); }

    static View* view(QWidget* page) { return dynamic_cast<View*>(view_of(page)); }

private:
    page_services& services_;
};

} // namespace vk
