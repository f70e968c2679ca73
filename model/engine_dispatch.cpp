// What the engine does with each received frame.
#include "base/console_log.h"
#include "link/clock.h"
#include "link/dev_link.h"
#include "model/app_state.h"
#include "model/engine_observer.h"
#include "model/frame_command.h"
#include "model/media_port.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "model/rx_frame.h"
#include "model/translation.h"

namespace vk {

namespace {

constexpr size_t pairs_min_size = 9;     // one pair
constexpr size_t identity_min_size = 10; // product and revision present

// The serial link's probe for the peer and the answer it expects.
constexpr uint8_t serial_probe[] = {0x80, 0x05, 0x06, 0x00, 0x00, 0x13, 0xC5};
constexpr uint8_t serial_probe_answer[] = {0x80, 0x07, 0x06, 0x00, 0x00, 0x00, 0x00, 0x7F, 0x13};

const char* const identity_message =
    "您的设备连接出现了问题.\n可能是浏览器使用了过期的缓存数据造成的.\n"
    "你可以通过清除浏览器缓存然后重新连接设备来解决此问题.";

bool is_scene_transfer(uint8_t cmd) {
    return (cmd >= 90 && cmd <= 94) || cmd == 106 || cmd == 107;
}

bool equals(const rx_frame& frame, const uint8_t* bytes, size_t size) {
    if (frame.size() != size) return false;
    for (size_t i = 0; i < size; ++i) {
        if (frame.data()[i] != bytes[i]) return false;
    }
    return true;
}

} // namespace

void protocol_engine::dispatch(const rx_frame& frame, uint32_t now) {
    const uint8_t cmd = frame.command();
    if ((cmd == cmd_values || cmd == cmd_pushed) && frame.size() >= pairs_min_size)
        store_pairs(frame);
    switch (cmd) {
    case cmd_identity:
        if (frame.size() >= identity_min_size) identity_check(frame.word(4), frame.byte(6));
        break;
    case cmd_recall:
        on_recall_ack(frame);
        break;
    case cmd_write:
        on_write_ack(frame);
        break;
    case cmd_mode_name:
        names_.on_mode_name(frame);
        break;
    case cmd_values:
        on_values(frame, now);
        break;
    case cmd_mode_name_write:
        names_.on_mode_name_written(frame);
        break;
    case cmd_save:
        on_save_ack();
        break;
    case cmd_pushed:
        echo(frame);
        apply_values(frame, true);
        break;
    case cmd_chan_name:
        names_.on_chan_name(frame);
        break;
    case cmd_chan_name_write:
        names_.on_chan_name_written(frame);
        break;
    case cmd_network_list:
        if (frame.has(3))
            admin_.on_network_list(frame.byte(3), frame.data() + 4, frame.payload_end() - 4);
        break;
    case cmd_kv_query:
        admin_.on_kv_answer(frame.text(3));
        break;
    case cmd_kv_command:
        admin_.on_kv_result(frame.text(3));
        break;
    case cmd_panel_events:
        on_panel_events(frame);
        break;
    case cmd_media:
        if (media_ != nullptr) media_->media_on_frame(frame.data(), frame.size());
        break;
    default:
        if (is_scene_transfer(cmd)) transfer_.on_reply(frame);
        break;
    }
}

// A value read back while a local change of the same id is still on its way
// is older than that change: the read is answered but the local value stays.
// Pushed values are the mixer's own changes and always apply.
bool protocol_engine::read_is_stale(const rx_frame& frame, uint16_t id) const {
    return frame.command() == cmd_values && table_.write_set().test(id);
}

void protocol_engine::store_pairs(const rx_frame& frame) {
    for (size_t i = 0; i < frame.pair_count(); ++i) {
        const uint16_t id = frame.pair_id(i);
        if (id > param_last_id) continue;
        if (read_is_stale(frame, id))
            table_.read_set().acknowledge(id);
        else
            store_from_mixer(id, frame.pair_value(i));
    }
}

void protocol_engine::store_from_mixer(uint16_t id, uint16_t value) {
    range_log_.check(id, value);
    table_.param_apply(id, value);
}

void protocol_engine::echo(const rx_frame& frame) {
    link_.link_send(frame.data(), frame.size());
}

void protocol_engine::on_values(const rx_frame& frame, uint32_t now) {
    state_.connected = true;
    state_.last_heartbeat_ms = now;
    if (state_.link_type == link_serial && frame.size() == sizeof serial_probe) {
        if (equals(frame, serial_probe, sizeof serial_probe))
            link_.link_send(serial_probe_answer, sizeof serial_probe_answer);
        return;
    }
    apply_values(frame, false);
    const bool busy =
        table_.write_set().pending() || recall_.pending() != 0 || save_.pending() != 0;
    if (!busy && wake_) wake_();
}

// Each pair names the value the mixer holds now. The table's value: the write
// is done. Any other value is the mixer's own, kept instead of ours (it is
// locked by another client, or would not take the value): the table and the
// screen take it and it counts as refused. While the mixer is not known to
// be locked, a value this program wrote lately is taken for the answer to an
// earlier write that the table has moved on from (answers may come late or
// twice), and the newer value stays on its way.
void protocol_engine::on_write_ack(const rx_frame& frame) {
    if (frame.size() < pairs_min_size) return;
    uint32_t refused = 0;
    uint16_t first_refused = 0;
    for (size_t i = 0; i < frame.pair_count(); ++i) {
        const uint16_t id = frame.pair_id(i);
        const uint16_t value = frame.pair_value(i);
        if (id > param_last_id) continue;
        if (value == table_.param_get(id)) {
            table_.write_set().acknowledge(id);
            write_confirmed(id);
            continue;
        }
        if (!write_was_refused(id, value)) continue;
        table_.write_set().acknowledge(id);
        store_from_mixer(id, value);
        notify_page(id, value, false);
        if (refused++ == 0) first_refused = id;
    }
    health_.writes_refused(refused, first_refused);
}

bool protocol_engine::write_was_refused(uint16_t id, uint16_t value) const {
    if (!echoes_.any_sent(id)) return false; // not an answer to a write of ours
    return locked_ || !echoes_.was_sent(id, value);
}

// A unit's new program brings its own effect type and parameters: they are
// read back once the mixer has taken the program.
void protocol_engine::write_confirmed(uint16_t id) {
    const int unit = effect_program_unit(id);
    if (unit < 0) return;
    const auto first =
        static_cast<uint16_t>(param_id_of(kind_effect, unit, effect_fn::effect_type));
    const auto last = static_cast<uint16_t>(param_id_of(kind_effect, unit, effect_fn::params_last));
    table_.param_request_range(first, last);
}

void protocol_engine::on_recall_ack(const rx_frame& frame) {
    const int n = frame.byte(3);
    if (!frame.has(3) || n == 0 || n != recall_.pending()) return;
    recall_.acknowledge();
    sync_recall_hold();
    events_.recall_confirmed(n);
    table_loaded_ = false;
    read_reported_ = false;
    table_.param_request_every_id();
    log_printf("call mode %d success!\n", n);
}

void protocol_engine::on_save_ack() {
    save_.acknowledge();
    log_line("save mode success!");
}

// The keys and encoder turns of one frame are one user action, as a key
// press on the desktop is.
void protocol_engine::on_panel_events(const rx_frame& frame) {
    echo(frame);
    table_.user_action_begin();
    for (size_t i = 0; i < frame.pair_count(); ++i)
        keys_.panel_event(frame.pair_id(i), frame.pair_value(i));
    table_.user_action_end();
}

void protocol_engine::apply_values(const rx_frame& frame, bool pushed) {
    for (size_t i = 0; i < frame.pair_count(); ++i) {
        const uint16_t id = frame.pair_id(i);
        const uint16_t value = frame.pair_value(i);
        if (id == id_last_of_read) table_loaded_ = true;
        if (param_is_meter(id) || id > param_last_id) continue;
        if (read_is_stale(frame, id)) continue;
        if (id == id_lock_state) lock_state_apply(value != 0);
        if (pushed && id == id_current_mode) restart_full_read();
        if (pushed && id == id_headphone_level && table_loaded_) events_.headphone_level();
        notify_page(id, value, pushed);
    }
}

// Only a change of the mixer's lock state counts. While locked, panel keys,
// encoders and meter reads are held back (meter reads already asked for are
// dropped); an unlock lights the panel again for the shown page and mode.
void protocol_engine::lock_state_apply(bool locked) {
    if (locked == locked_) return;
    locked_ = locked;
    table_.set_panel_locked(locked);
    if (locked) {
        for (uint16_t id = id_meter_first; id <= id_meter_last; ++id)
            table_.read_set().clear(id);
    } else {
        lights_.lights_reset();
    }
    events_.lock_changed(locked);
}

void protocol_engine::restart_full_read() {
    clear_requests();
    table_.param_request_every_id();
    table_loaded_ = false;
    read_reported_ = false;
    names_.request_mode_names();
}

void protocol_engine::notify_page(uint16_t id, uint16_t value, bool pushed) {
    observer_.param_changed(id, value, pushed);
    if (param_type(id) == vt_fader)
        events_.fader_level(param_class(id), param_index(id), table_.param_value(id));
}

void protocol_engine::identity_check(uint16_t product, uint8_t revision) {
    if (product == mixer_product && revision == mixer_revision) return;
    health_.identity_refused(product, revision);
    state_.link_blocked = true;
    state_.poll_enabled = false;
    link_.set_peer(0);
    state_.link_type = link_none;
    events_.identity_refused(tr(identity_message));
}

} // namespace vk
