// The mixer pages over the real parameter table and protocol engine, with a
// fake transport and a manual clock: what the mixer sends is fed in as
// frames, what the program writes is read back from the sent frames.
#pragma once

#include <QTest>
#include <map>
#include <memory>

#include "../unit/engine_rig.h"
#include "app/page_table.h"
#include "model/factory_defaults.h"
#include "pages/mixer/dca_page.h"
#include "pages/mixer/home_page.h"
#include "pages/mixer/layer_page.h"
#include "pages/mixer/mini_strip.h"
#include "pages/mixer/mixer_pages.h"
#include "ui/base/press_timing.h"
#include "ui/kit/page_registry.h"
#include "ui/kit/page_services.h"
#include "ui/shell/ui_listeners.h"
#include "ui/shell/ui_observer.h"
#include "ui/shell/ui_root.h"
#include "widget_test_support.h"

namespace vk::test {

// The UI's observer, also remembering the changes the shown page heard, in
// order, and the navigation bar's fader updates.
class page_observer : public ui_observer {
public:
    std::vector<std::pair<int, int>> nav_faders;             // (kind, n)
    std::vector<std::pair<uint16_t, uint16_t>> page_changes; // (id, value)
    void param_changed(uint16_t id, uint16_t value, bool pushed) override {
        page_changes.emplace_back(id, value);
        ui_observer::param_changed(id, value, pushed);
    }
    void listen(engine_events& events) {
        faders_ = events.fader_level.connect(
            [this](int kind, int n, double) { nav_faders.emplace_back(kind, n); });
    }

private:
    scoped_connection faders_;
};

// A floating icon lies inside its parent and across the right edge of
// `strip` (a descendant of that parent).
inline ::testing::AssertionResult on_right_edge(const QWidget* icon, const QWidget* strip) {
    const QWidget* parent = icon->parentWidget();
    const int edge = strip->mapTo(parent, QPoint(strip->width(), 0)).x();
    const QRect r = icon->geometry();
    if (!parent->rect().contains(r)) return ::testing::AssertionFailure() << "outside its parent";
    if (r.left() > edge || r.right() + 1 < edge)
        return ::testing::AssertionFailure() << "not across the edge at x " << edge;
    return ::testing::AssertionSuccess();
}

class mixer_page_test : public surface_test {
protected:
    static constexpr int wait_ms = 5000;

    void SetUp() override {
        surface_test::SetUp();
        auto p = std::make_unique<vk_test::fake_port>();
        port = p.get();
        link.attach(std::move(p));
        defaults_load(table);
        observer.listen(engine.events());
        mixer.shell = &shell;
        program_pages_register(registry, &mixer);
        root = ui_root_create(surface.get(), false, {}, registry);
        settle();
    }

    // The mixer sends `frame`; one engine step takes it in.
    void receive(const vk_test::bytes& frame) {
        port->inbox.insert(port->inbox.end(), frame.begin(), frame.end());
        step();
    }
    // The mixer pushes values (command 37), as when someone works the mixer.
    void push(const std::vector<std::pair<uint16_t, uint16_t>>& pairs) {
        receive(vk_test::pairs_frame(37, pairs));
    }
    // Connected, with the whole table read.
    void go_live() {
        state.connected = true;
        receive(vk_test::pairs_frame(6, {{id_last_of_read, 0}}));
        ASSERT_TRUE(engine.table_loaded());
    }
    void step() {
        clock.advance(cadence_ms);
        engine.engine_step();
    }
    // Values of the write frames sent so far, by id (the last one wins).
    std::map<uint16_t, uint16_t> written() {
        std::map<uint16_t, uint16_t> out;
        for (const vk_test::bytes& f : port->sent) {
            if (f[2] != 3) continue;
            for (size_t i = 3; i + 3 < f.size() - 2; i += 4)
                out[static_cast<uint16_t>(f[i] << 8 | f[i + 1])] =
                    static_cast<uint16_t>(f[i + 2] << 8 | f[i + 3]);
        }
        return out;
    }
    // The (id, value) pairs of every write frame sent, in order.
    std::vector<std::pair<uint16_t, uint16_t>> writes() const {
        std::vector<std::pair<uint16_t, uint16_t>> out;
        for (const vk_test::bytes& f : port->sent) {
            if (f[2] != 3) continue;
            for (size_t i = 3; i + 3 < f.size() - 2; i += 4)
                out.emplace_back(static_cast<uint16_t>(f[i] << 8 | f[i + 1]),
                                 static_cast<uint16_t>(f[i + 2] << 8 | f[i + 3]));
        }
        return out;
    }
    bool requested(uint16_t id) const { return table.read_set().test(id); }
    // Runs the event loop until `done`, for at most five seconds.
    static bool wait_for(const std::function<bool()>& done) {
        return QTest::qWaitFor(done, wait_ms);
    }
    // Holds `w` until its press timing reports a long press, then lets go.
    static void long_press(QWidget* w) {
        const press_timing* timing = w->findChild<press_timing*>();
        ASSERT_NE(timing, nullptr);
        test::press(w, w->rect().center());
        ASSERT_TRUE(wait_for([&] { return timing->long_pressed(); }));
        test::release(w, w->rect().center());
    }

    QWidget* page_widget(int id) const {
        for (const view_switcher::entry& e : ui_root_switcher()->entries)
            if (e.id == id) return e.page;
        return nullptr;
    }
    home_view* home() const { return home_page::view(page_widget(page_home)); }
    layer_view* layers() const { return layer_page::view(page_widget(page_home_layer)); }
    dca_view* dca() const { return page_of<dca_view>::view(page_widget(page_dca)); }

    app_state state;
    channel_model channels;
    param_table table{channels};
    name_slots names;
    manual_clock clock{1000};
    dev_link link{state.dumps, state.link_type, clock};
    vk_test::fake_port* port = nullptr;
    page_observer observer;
    protocol_engine engine{state, table, names, link, clock, observer};
    ui_listeners surface_events{engine.events()};
    page_services mixer{table, state, engine, names};
    page_registry registry;
    QWidget* root = nullptr;
};

} // namespace vk::test
