#include "model/protocol_engine.h"

#include "model/frame_command.h"
#include <algorithm>

#include "base/console_log.h"
#include "link/clock.h"
#include "link/dev_link.h"
#include "link/link_port.h"
#include "link/ring_buffer.h"
#include "model/app_state.h"
#include "model/engine_observer.h"
#include "model/frame_send.h"
#include "model/media_port.h"
#include "model/param_table.h"
#include "model/rx_frame.h"

namespace vk {

namespace {

// Ids or (id, value) pairs collected for one read or write frame.
class batch {
public:
    bool full() const { return count_ >= batch_max; }
    bool empty() const { return count_ == 0; }
    void add(uint16_t id) { pos_ = put_u16(buf_, pos_, id); }
    void add_item(uint16_t id) {
        add(id);
        ++count_;
    }
    void add_pair(uint16_t id, uint16_t value) {
        add(id);
        add(value);
        ++count_;
    }
    // True when the frame went out on the wire.
    bool send(dev_link& link, uint8_t cmd) const {
        return !empty() && send_frame(link, cmd, buf_, pos_) > 0;
    }

private:
    uint8_t buf_[batch_max * 4] = {};
    size_t pos_ = 0;
    int count_ = 0;
};

// One tick of an id's retry schedule in `set`; the bit is cleared when the
// item is given up. True when the item is due now; `tally` hears of a due
// item, and of its last try.
bool tick_id(change_set& set, uint16_t id, retry_tally& tally) {
    const bool again = retry_attempts(set.retry(id)) < retry_armed_attempts;
    const retry_result r = retry_tick(set.retry(id));
    if (r.given_up) set.clear(id);
    if (r.due) tally.item_sent(again);
    if (r.due && r.given_up) tally.last_tries.push_back(id);
    return r.due;
}

// Walks the set bits in id order, skipping `skip`, until the batch is full or
// 60 items were examined; `take` adds a due id to the batch. A set bit without
// attempts left can never go out and is cleared. When no set bit is found the
// pending flag is cleared.
template <typename Take>
void walk_due(change_set& set, uint16_t skip, const batch& out, retry_tally& tally, Take take) {
    bool found = false;
    int examined = 0;
    for (uint16_t id = set.next(0); id != param_none && !out.full() && examined < batch_max;
         id = set.next(static_cast<uint16_t>(id + 1))) {
        found = true;
        if (id == skip) continue;
        if (retry_attempts(set.retry(id)) == 0) {
            set.clear(id);
            continue;
        }
        ++examined;
        if (tick_id(set, id, tally)) take(id);
    }
    if (!found) set.set_pending(false);
}

} // namespace

protocol_engine::protocol_engine(app_state& state, param_table& table, name_slots& names,
                                 dev_link& link, clock_source& clock, engine_observer& observer)
    : state_(state), table_(table), link_(link), clock_(clock), observer_(observer),
      frame_queue_(ring_create(frame_queue_size, false)), last_cadence_ms_(clock.now_ms()),
      recall_(cmd_recall), save_(cmd_save), names_(names, link, observer), admin_(link, events_),
      lights_(state, table, link, clock, observer), keys_(table, lights_, observer, events_),
      transfer_(link), health_(clock) {
    table_.set_observer(this);
    link_.set_send_tap(
        [this](const uint8_t* frame, size_t size) { health_.frame_sent(frame, size); });
    link_.set_drop_tap([this](const std::string& sender) { health_.foreign_dropped(sender); });
}

protocol_engine::~protocol_engine() {
    link_.set_drop_tap({});
    link_.set_send_tap({});
    table_.set_observer(nullptr);
}

void protocol_engine::engine_step() {
    const uint32_t now = clock_.now_ms();
    receive(now);
    run_edges();
    send_read_requests();
    // Passes stay 20 ms apart. A pass without items (at most one, to clear the
    // pending flags the last acknowledgements left) does not count, so the
    // first change after a quiet spell leaves at once.
    if (now - last_cadence_ms_ >= cadence_ms && cadence_work()) {
        if (cadence_items()) last_cadence_ms_ = now;
        cadence();
    }
    lights_.poll();
    if (media_ != nullptr) media_->media_poll();
}

bool protocol_engine::cadence_work() const {
    return table_.write_set().pending() || recall_.pending() != 0 || save_.pending() != 0 ||
           names_.any_pending();
}

bool protocol_engine::cadence_items() const {
    return !table_.write_set().empty() || recall_.pending() != 0 || save_.pending() != 0 ||
           names_.any_items();
}

uint32_t protocol_engine::cadence_wait_ms() {
    const uint32_t since = clock_.now_ms() - last_cadence_ms_;
    return since >= cadence_ms ? 0 : cadence_ms - since;
}

uint32_t protocol_engine::next_step_ms() {
    // An edge left by the last pass (the final writes acknowledged, the read
    // finished) runs at once rather than with the next received frame.
    if (edge_waiting()) return 0;
    uint32_t next = engine_idle;
    if (cadence_work()) next = cadence_wait_ms();
    // Read retries are counted in steps: keep the pace while reads wait.
    if (table_.read_set().pending()) next = std::min(next, cadence_ms);
    next = std::min(next, lights_.next_poll_ms());
    next = std::min(next, link_.next_poll_ms());
    if (media_ != nullptr) next = std::min(next, media_->media_next_poll_ms());
    return next;
}

void protocol_engine::receive(uint32_t now) {
    const size_t n = link_.link_recv(*frame_queue_);
    if (n == 0) return;
    // A full chunk means more bytes may be waiting in the transport: run
    // again soon instead of leaving them for the next cadence tick.
    if (n >= link_recv_chunk && wake_) wake_();
    parse_pass(false, now);
    if (frame_queue_->count() > 0) parse_pass(true, now);
    health_.parser_faults(parse_faults_);
}

void protocol_engine::parse_pass(bool scan, uint32_t now) {
    int size;
    while ((size = frame_parse(*frame_queue_, frame_buf_, sizeof frame_buf_, scan,
                               &parse_faults_)) != 0) {
        if (size <= 0) continue;
        const rx_frame frame(frame_buf_, static_cast<size_t>(size));
        if (frame_tap_) frame_tap_(frame);
        health_.frame_received(frame);
        dispatch(frame, now);
    }
}

void protocol_engine::run_edges() {
    const bool reads = table_.read_set().pending();
    const bool writes = table_.write_set().pending();
    const bool chan_names = names_.chan_names_pending();
    if (reads_were_pending_ && !reads) read_complete();
    if (writes_were_pending_ && !writes) events_.writes_idle();
    if (chan_names_were_pending_ && !chan_names) events_.names_complete();
    reads_were_pending_ = reads;
    writes_were_pending_ = writes;
    chan_names_were_pending_ = chan_names;
}

bool protocol_engine::edge_waiting() const {
    return (reads_were_pending_ && !table_.read_set().pending()) ||
           (writes_were_pending_ && !table_.write_set().pending()) ||
           (chan_names_were_pending_ && !names_.chan_names_pending());
}

void protocol_engine::read_complete() {
    if (!table_loaded_) {
        read_reported_ = false;
        return;
    }
    if (read_reported_) return;
    log_line("read finished!");
    read_reported_ = true;
    health_.full_read_done();
    table_.link_groups_rebuild();
    lights_.lights_reset();
    admin_.kv_query({"DEVNAME"});
    names_.request_chan_names();
    events_.read_finished();
}

void protocol_engine::send_read_requests() {
    change_set& reads = table_.read_set();
    if (!reads.pending()) return;
    batch ids;
    retry_tally tally;
    // The lock state goes first so a locked panel is known at once.
    if (reads.test(id_lock_state) && retry_attempts(reads.retry(id_lock_state)) > 0 &&
        tick_id(reads, id_lock_state, tally))
        ids.add_item(id_lock_state);
    walk_due(reads, id_lock_state, ids, tally, [&](uint16_t id) { ids.add_item(id); });
    // Only what reached the wire counts: with no mixer chosen, or in the demo,
    // the walk runs its course and nothing is a retry or a give-up.
    if (ids.send(link_, cmd_values)) health_.reads_walked(tally);
}

void protocol_engine::send_writes() {
    change_set& writes = table_.write_set();
    if (!writes.pending()) return;
    batch pairs;
    retry_tally tally;
    walk_due(writes, param_none, pairs, tally, [&](uint16_t id) {
        const uint16_t value = table_.param_get(id);
        pairs.add_pair(id, value);
        echoes_.sent(id, value);
    });
    if (pairs.send(link_, cmd_write)) health_.writes_walked(tally);
}

void protocol_engine::cadence() {
    send_writes();
    recall_.tick(link_);
    sync_recall_hold();
    save_.tick(link_);
    names_.send_mode_name_requests();
    names_.send_mode_name_writes();
    names_.send_chan_name_requests();
    names_.send_chan_name_writes();
}

void protocol_engine::sync_recall_hold() {
    table_.set_recall_pending(recall_.pending() != 0);
}

// Local changes not yet acknowledged survive the full read: they still go out,
// and the values read back do not replace them (see store_pairs), so a fader
// moved while the table is being read does not snap back.
void protocol_engine::param_request_all() {
    table_.param_request_every_id(param_table::pending_writes::keep);
    table_loaded_ = false;
    read_reported_ = false;
    names_.request_mode_names();
    names_.request_chan_names();
}

void protocol_engine::clear_requests() {
    table_.read_set().clear_all();
    table_.read_set().set_pending(false);
    table_.write_set().clear_all();
    table_.write_set().set_pending(false);
    names_.clear_all();
}

void protocol_engine::identity_request() {
    const uint8_t payload[1] = {0};
    send_frame(link_, cmd_identity, payload, sizeof payload);
}

void protocol_engine::param_send_now(uint16_t id, uint16_t value) {
    vk::param_send_now(link_, id, value);
    echoes_.sent(id, value);
    change_set& writes = table_.write_set();
    if (id > param_last_id || !writes.test(id) || table_.param_get(id) != value) return;
    retry_tally tally;
    tick_id(writes, id, tally);
    health_.writes_walked(tally);
}

void protocol_engine::mode_name_set(int n, const std::string& text) {
    if (table_.edit_allowed()) names_.mode_name_set(n, text);
}

void protocol_engine::chan_name_set(int slot, const std::string& text) {
    if (table_.edit_allowed()) names_.chan_name_set(slot, text);
}

void protocol_engine::mode_recall(int n) {
    recall_.start(n);
    sync_recall_hold();
}

void protocol_engine::mode_save(int n) {
    if (save_.pending() == 0) save_.start(n);
}

void protocol_engine::param_changed(uint16_t id, uint16_t value) {
    notify_page(id, value, false);
}

void protocol_engine::channel_param_stored(uint16_t) {
    lights_.param_hook();
}

} // namespace vk
