#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/signal.h"

namespace {

using log_lines = std::vector<std::string>;

TEST(signal, calls_connected_slots_in_order_until_their_connection_goes) {
    vk::signal<int, const std::string&> s;
    log_lines log;
    vk::scoped_connection a =
        s.connect([&](int n, const std::string& t) { log.push_back("a" + std::to_string(n) + t); });
    {
        vk::scoped_connection b =
            s.connect([&](int n, const std::string&) { log.push_back("b" + std::to_string(n)); });
        s(1, "x");
    }
    s(2, "y");
    vk::scoped_connection moved = std::move(a);
    s(3, "z");
    moved = vk::scoped_connection(); // reassigning disconnects
    s(4, "w");
    EXPECT_EQ(log, (log_lines{"a1x", "b1", "a2y", "a3z"}));
}

// Slots that disconnect themselves or others, or connect new ones, while the
// signal calls them: what is disconnected is not called again, what is
// connected is called from the next call on.
TEST(signal, slots_may_connect_and_disconnect_during_a_call) {
    vk::signal<> s;
    log_lines log;
    vk::scoped_connection first, second, third, late;
    first = s.connect([&] {
        log.push_back("first");
        first.disconnect();
        third.disconnect();
        late = s.connect([&] { log.push_back("late"); });
    });
    second = s.connect([&] { log.push_back("second"); });
    third = s.connect([&] { log.push_back("third"); });
    s();
    s();
    EXPECT_EQ(log, (log_lines{"first", "second", "second", "late"}));
    EXPECT_FALSE(first.connected());
    EXPECT_TRUE(second.connected());
}

// A listener destroyed by a slot during the call is not called afterwards,
// and a connection that outlives its signal disconnects quietly.
TEST(signal, listeners_and_signals_may_go_in_either_order) {
    struct listener {
        log_lines& log;
        vk::scoped_connection c;
    };
    auto s = std::make_unique<vk::signal<>>();
    log_lines log;
    auto gone = std::make_unique<listener>(listener{log, {}});
    vk::scoped_connection killer = s->connect([&] { gone.reset(); });
    gone->c = s->connect([&log] { log.push_back("gone"); });
    (*s)();
    EXPECT_TRUE(log.empty());
    s.reset();
    EXPECT_FALSE(killer.connected());
    killer.disconnect();
}

} // namespace
