// The protocol engine: keeps the program's copy of the parameter table in step
// with the mixer. Each step drains received bytes, cuts and dispatches frames,
// sends due read requests, and every 20 ms sends due writes, mode recall and
// save, and name reads and writes; then runs the panel-light timers and the
// media link's poll step.
//
// Every outgoing item follows its retry byte: an unanswered item goes out on
// ticks 1, 7, 13 and 19 of its schedule and is then dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "link/frame_codec.h"
#include "model/admin_messages.h"
#include "model/engine_events.h"
#include "model/link_health.h"
#include "model/mode_command.h"
#include "model/name_sync.h"
#include "model/panel_keys.h"
#include "model/panel_lights.h"
#include "model/param_observer.h"
#include "model/scene_transfer.h"
#include "model/value_range_log.h"
#include "model/write_echoes.h"

namespace vk {

class clock_source;
class dev_link;
class engine_observer;
class media_port;
class name_slots;
class param_table;
class ring_buffer;
class rx_frame;
struct app_state;

constexpr size_t frame_queue_size = 1024;
constexpr uint32_t cadence_ms = 20;
constexpr uint32_t engine_idle = UINT32_MAX;
// Ids or pairs per read or write frame.
constexpr int batch_max = 60;
// The identity the program works with.
constexpr uint16_t mixer_product = 0xE002;
constexpr uint8_t mixer_revision = 0x26;

class protocol_engine : private param_observer {
public:
    // Installs itself as the table's observer: local changes reach `observer`
    // and channel changes start the panel-light refresh. Everything else it
    // reports goes out as events().
    protocol_engine(app_state& state, param_table& table, name_slots& names, dev_link& link,
                    clock_source& clock, engine_observer& observer);
    ~protocol_engine() override;
    protocol_engine(const protocol_engine&) = delete;
    protocol_engine& operator=(const protocol_engine&) = delete;

    // Runs an engine step soon (the main loop's wake); called after a
    // heartbeat when nothing else is pending, so the next reads go out at once.
    void set_wake(std::function<void()> wake) { wake_ = std::move(wake); }
    // The same wake for the program's own reads: asked for while no other
    // read waits, they go out at once instead of with the next paced step.
    void step_soon() {
        if (wake_) wake_();
    }
    // The media link; null for none. Not owned.
    void set_media(media_port* media) { media_ = media; }
    // Sees every received frame just before it is dispatched (diagnostics and
    // the command-line client).
    void set_frame_tap(std::function<void(const rx_frame&)> tap) { frame_tap_ = std::move(tap); }

    void engine_step();
    // Milliseconds until the next 20 ms cadence pass may run; 0 when it may
    // run now. A pass with nothing to send does not count, so a change made
    // while the link was quiet goes out in the very next step.
    uint32_t cadence_wait_ms();
    // Milliseconds until the engine has work of its own (a cadence pass, a read
    // retry, a panel-light or media timer); 0 for at once, engine_idle when
    // only received data or a new request can give it some. The main loop
    // sleeps until then.
    uint32_t next_step_ms();

    // The full read: every id (meters excepted while held back), all 16 mode
    // names and all 64 channel names; write requests are dropped.
    void param_request_all();
    // Reads the 16 mode names, or the 64 channel names, again.
    void request_mode_names() { names_.request_mode_names(); }
    void request_chan_names() { names_.request_chan_names(); }
    // Forgets every pending read and write of parameters and names.
    void clear_requests();
    // Command 0 with payload 0: 80 04 00 00 25 68.
    void identity_request();
    // Writes `value` of `id` at once. When the table holds that value for
    // writing, this is its first attempt: the cadence sends it again only as
    // a retry, once the answer is overdue.
    void param_send_now(uint16_t id, uint16_t value);

    // Mode recall restarts any pending recall; a save is ignored while one is pending.
    void mode_recall(int n);
    void mode_save(int n);
    int mode_recall_pending() const { return recall_.pending(); }
    int mode_save_pending() const { return save_.pending(); }
    // Set by the acknowledgements; read and cleared by the scenes page.
    mode_command& recall() { return recall_; }
    mode_command& save() { return save_; }

    // The user's renames; refused (nothing stored) while the table's edit
    // gate holds changes back.
    void mode_name_set(int n, const std::string& text);
    void chan_name_set(int slot, const std::string& text);

    // The value of id 2618 arrived since the last full read started.
    bool table_loaded() const { return table_loaded_; }
    // The mixer's lock state as last reported (id 2291 non-zero).
    bool mixer_locked() const { return locked_; }

    engine_events& events() { return events_; }
    admin_messages& admin() { return admin_; }
    panel_lights& lights() { return lights_; }
    panel_keys& keys() { return keys_; }
    scene_transfer& transfer() { return transfer_; }
    const name_sync& names() const { return names_; }
    // Round trips, retries, refused frames and link events.
    link_health& health() { return health_; }

private:
    // param_observer
    void param_changed(uint16_t id, uint16_t value) override;
    void channel_param_stored(uint16_t id) override;
    // A cadence pass has something to do: items to send or retry, or pending
    // flags to clear.
    bool cadence_work() const;
    // A cadence pass has items to send or retry (their retries count passes).
    bool cadence_items() const;

    void receive(uint32_t now);
    void parse_pass(bool scan, uint32_t now);
    void run_edges();
    // A pending flag fell since the last step and its edge has not run yet.
    bool edge_waiting() const;
    void read_complete();
    void send_read_requests();
    void send_writes();
    void cadence();
    void sync_recall_hold();

    // Received frames (engine_dispatch.cpp).
    void dispatch(const rx_frame& frame, uint32_t now);
    void store_pairs(const rx_frame& frame);
    bool read_is_stale(const rx_frame& frame, uint16_t id) const;
    void on_values(const rx_frame& frame, uint32_t now);
    void on_write_ack(const rx_frame& frame);
    bool write_was_refused(uint16_t id, uint16_t value) const;
    void write_confirmed(uint16_t id);
    void on_recall_ack(const rx_frame& frame);
    void on_save_ack();
    void on_panel_events(const rx_frame& frame);
    void apply_values(const rx_frame& frame, bool pushed);
    void store_from_mixer(uint16_t id, uint16_t value);
    void lock_state_apply(bool locked);
    void restart_full_read();
    void notify_page(uint16_t id, uint16_t value, bool pushed);
    void identity_check(uint16_t product, uint8_t revision);
    void echo(const rx_frame& frame);

    app_state& state_;
    param_table& table_;
    dev_link& link_;
    clock_source& clock_;
    engine_observer& observer_;
    engine_events events_;
    media_port* media_ = nullptr;
    std::function<void()> wake_;
    std::function<void(const rx_frame&)> frame_tap_;

    std::unique_ptr<ring_buffer> frame_queue_;
    uint8_t frame_buf_[frame_buf_size] = {};
    uint32_t last_cadence_ms_ = 0;
    bool table_loaded_ = false;
    bool read_reported_ = false;
    bool reads_were_pending_ = false;
    bool writes_were_pending_ = false;
    bool chan_names_were_pending_ = false;
    bool locked_ = false;

    mode_command recall_;
    mode_command save_;
    name_sync names_;
    admin_messages admin_;
    panel_lights lights_;
    panel_keys keys_;
    scene_transfer transfer_;
    link_health health_;
    frame_faults parse_faults_;
    write_echoes echoes_;
    value_range_log range_log_;
};

} // namespace vk
