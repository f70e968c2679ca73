// Calling (recalling) and saving a stored mode from the scenes page or the
// panel's scene keys, at most one at a time: the request goes to the engine
// and a 100 ms timer watches for the mixer's confirmation. After about
// 500 ms the busy overlay says what runs; after about 5 s without a
// confirmation the overlay says it failed, for one second.
#pragma once

#include <QObject>
#include <QTimer>

namespace vk {

class protocol_engine;
class scene_busy;

class mode_call_save : public QObject {
public:
    enum class kind { call, save };
    static constexpr int tick_ms = 100;
    // The tick at which the overlay shows, and the one at which it fails.
    static constexpr int busy_tick = 4;
    static constexpr int fail_tick = 49;
    static constexpr int fail_message_ms = 1000;
    static constexpr uint32_t success_toast_ms = 1000;

    mode_call_save(protocol_engine& engine, scene_busy& busy);

    // A call or save waits for its confirmation, here or in the engine.
    bool pending() const;
    // Starts calling or saving mode n (1 ... 16); false, and nothing sent,
    // while one is pending.
    bool start(kind k, int n);

    // Tests shorten the tick.
    void set_tick_ms(int ms) { timer_.setInterval(ms); }

private:
    void tick();
    bool confirmed();
    void succeed();
    void fail();

    protocol_engine& engine_;
    scene_busy& busy_;
    QTimer timer_;
    kind kind_ = kind::call;
    int mode_ = 0;
    int ticks_ = 0;
};

} // namespace vk
