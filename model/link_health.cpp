/*
 * Turns reports from the link into running counts, round-trip samples and events. Sent requests
 * wait in requests_ until an answer with the same command and first id turns them into a sample,
 * and items sent for the last time wait in final_writes_ or final_reads_ until an answer names
 * them or settle() gives them up. Events pass through record(), which stamps them, keeps the
 * recent errors and calls the sink. The queues are filled in time order, which lets expiry work
 * from the front alone. snapshot() settles and prunes before it copies the figures.
 */
#include "model/link_health.h"

#include <algorithm>
#include <cstdio>

#include "link/clock.h"
#include "link/frame_codec.h"
#include "model/frame_command.h"
#include "model/retry_byte.h"
#include "model/rx_frame.h"

namespace vk {

namespace {

bool carries_key_values(uint8_t cmd) {
    return cmd == cmd_network_list || cmd == cmd_kv_query || cmd == cmd_kv_command;
}

// Requests whose answers carry their first id first.
bool is_timed_request(uint8_t cmd) {
    return cmd == cmd_values || cmd == cmd_write;
}

// High byte first: 0x08, 0xA0 gives 0x08A0, which is 2208.
uint16_t be16_at(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

// The literals are also the keys that translate() is given, so a changed text needs the same
// change wherever it is looked up. The switch has no default, which lets a compiler warn about a
// kind left out.
const char* template_of(health_event_kind kind) {
    switch (kind) {
    case health_event_kind::connected:
        return "已连接 {detail}";
    case health_event_kind::reconnected:
        return "已重新连接 {detail}";
    case health_event_kind::lost:
        return "连接丢失: 超过5.1秒无应答";
    case health_event_kind::writes_given_up:
        return "{tries}次尝试后放弃的写入: {n} (首个ID {id})";
    case health_event_kind::reads_given_up:
        return "{tries}次尝试后放弃的读取: {n} (首个ID {id})";
    case health_event_kind::bad_crc:
        return "因CRC错误被丢弃的帧: {n}";
    case health_event_kind::bad_length:
        return "因长度错误被丢弃的帧: {n}";
    case health_event_kind::full_read_done:
        return "参数表读取完成";
    case health_event_kind::admin_sent:
        return "发送设置帧 {detail}";
    case health_event_kind::admin_answer:
        return "收到设置帧 {detail}";
    case health_event_kind::writes_refused:
        return "调音台拒绝的写入: {n} (首个ID {id})";
    case health_event_kind::closed:
        return "连接已关闭: 未选择设备";
    case health_event_kind::identity_refused:
        return "拒绝其他产品的标识 {detail}: 连接已停止";
    case health_event_kind::foreign_dropped:
        return "丢弃来自其他发送方的数据 {detail}";
    }
    return "";
}

// Has a text for the same kinds that health_event_repeats() accepts; a kind added to one needs
// adding to the other, or its repeat line comes from an empty template.
const char* repeat_template_of(health_event_kind kind) {
    switch (kind) {
    case health_event_kind::writes_given_up:
        return "{tries}次尝试后放弃的写入: 最近{s}秒内又有{n}个";
    case health_event_kind::reads_given_up:
        return "{tries}次尝试后放弃的读取: 最近{s}秒内又有{n}个";
    case health_event_kind::bad_crc:
        return "因CRC错误被丢弃的帧: 最近{s}秒内又有{n}个";
    case health_event_kind::bad_length:
        return "因长度错误被丢弃的帧: 最近{s}秒内又有{n}个";
    case health_event_kind::admin_sent:
        return "发送设置帧: 最近{s}秒内又有{n}个";
    case health_event_kind::admin_answer:
        return "收到设置帧: 最近{s}秒内又有{n}个";
    case health_event_kind::writes_refused:
        return "调音台拒绝的写入: 最近{s}秒内又有{n}个";
    case health_event_kind::foreign_dropped:
        return "丢弃来自其他发送方的数据: 最近{s}秒内又有{n}个 (最后来自 {detail})";
    default:
        return "";
    }
}

// The search goes on behind the inserted value, so a value that contains the key is not replaced
// again and cannot loop forever.
void replace_all(std::string& text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

} // namespace

bool health_event_is_error(health_event_kind kind) {
    switch (kind) {
    case health_event_kind::lost:
    case health_event_kind::writes_given_up:
    case health_event_kind::reads_given_up:
    case health_event_kind::bad_crc:
    case health_event_kind::bad_length:
    case health_event_kind::writes_refused:
    case health_event_kind::identity_refused:
        return true;
    default:
        return false;
    }
}

// Not the same set as the errors: foreign_dropped repeats without being an error, while lost and
// identity_refused are errors that do not repeat.
bool health_event_repeats(health_event_kind kind) {
    switch (kind) {
    case health_event_kind::writes_given_up:
    case health_event_kind::reads_given_up:
    case health_event_kind::bad_crc:
    case health_event_kind::bad_length:
    case health_event_kind::admin_sent:
    case health_event_kind::admin_answer:
    case health_event_kind::writes_refused:
    case health_event_kind::foreign_dropped:
        return true;
    default:
        return false;
    }
}

std::string health_event_text(const health_event& event, const char* (*translate)(const char*)) {
    std::string text = translate(template_of(event.kind));
    replace_all(text, "{n}", std::to_string(event.count));
    replace_all(text, "{id}", std::to_string(event.first_id));
    replace_all(text, "{tries}", std::to_string(retry_armed_attempts));
    // Filled in last, so that braces inside the detail are not taken for one of the other
    // placeholders.
    replace_all(text, "{detail}", event.detail);
    return text;
}

std::string health_repeat_text(health_event_kind kind, uint64_t count, uint32_t seconds,
                               const health_event& last, const char* (*translate)(const char*)) {
    std::string text = translate(repeat_template_of(kind));
    replace_all(text, "{n}", std::to_string(count));
    replace_all(text, "{s}", std::to_string(seconds));
    replace_all(text, "{tries}", std::to_string(retry_armed_attempts));
    replace_all(text, "{detail}", last.detail);
    return text;
}

// Takes the event by value because it sets the time itself; callers pass 0 for at_ms. The sink
// runs inside the call that reported the event.
void link_health::record(health_event event) {
    event.at_ms = clock_.now_ms();
    if (health_event_is_error(event.kind)) {
        errors_.push_front(event);
        if (errors_.size() > errors_kept) errors_.pop_back();
    }
    if (sink_ != nullptr) sink_->on_health_event(event);
}

void link_health::frame_sent(const uint8_t* frame, size_t size) {
    if (size < frame_overhead) return;
    const uint8_t cmd = frame[2];
    // The first id is the two bytes after the command, so the frame must hold two bytes beyond its
    // overhead before they are read.
    if (is_timed_request(cmd) && size >= frame_overhead + 2) note_request(cmd, be16_at(frame + 3));
    if (carries_key_values(cmd)) {
        std::string line = sent_lines_.format("S: ", frame, size, clock_.now_ms());
        // The line becomes the detail inside an event text, where a line end would break it in
        // two.
        if (!line.empty() && line.back() == '\n') line.pop_back();
        record({0, health_event_kind::admin_sent, 0, 0, line});
    }
}

void link_health::note_request(uint8_t cmd, uint16_t first_id) {
    for (pending_request& r : requests_) {
        if (r.cmd == cmd && r.first_id == first_id) {
            // The entry keeps its first send time and its place, so requests_ stays ordered by age
            // for prune(). The mark stays until the entry is removed, and the answer then gives no
            // sample.
            r.sent_twice = true;
            return;
        }
    }
    requests_.push_back({cmd, first_id, clock_.now_us(), clock_.now_ms(), false});
    if (requests_.size() > requests_kept) requests_.pop_front();
}

void link_health::frame_received(const rx_frame& frame) {
    const uint8_t cmd = frame.command();
    if (carries_key_values(cmd)) {
        std::string line =
            received_lines_.format("R: ", frame.data(), frame.size(), clock_.now_ms());
        if (!line.empty() && line.back() == '\n') line.pop_back();
        record({0, health_event_kind::admin_answer, 0, 0, line});
    }
    // An answer without pairs has no first id to match, so it settles nothing.
    if (!is_timed_request(cmd) || frame.pair_count() == 0) return;
    last_tries& finals = cmd == cmd_write ? final_writes_ : final_reads_;
    if (!finals.items.empty()) {
        // Each id in the answer settles its own last try, whereas the round trip below looks at
        // the first id alone.
        for (size_t i = 0; i < frame.pair_count(); ++i)
            finals.answered(frame.pair_id(i));
    }
    const uint16_t first_id = frame.pair_id(0);
    const uint64_t now = clock_.now_us();
    const uint32_t now_ms = clock_.now_ms();
    for (auto it = requests_.begin(); it != requests_.end(); ++it) {
        if (it->cmd != cmd || it->first_id != first_id) continue;
        if (!it->sent_twice) {
            samples_.push_back({now_ms, static_cast<uint32_t>(now - it->sent_us)});
            if (samples_.size() > samples_kept) samples_.pop_front();
        }
        // A request sent twice is removed too, only without a sample. Erasing invalidates the
        // iterator, so the loop must end here.
        requests_.erase(it);
        break;
    }
    prune(now_ms);
}

// Unsigned subtraction keeps the ages right when the millisecond clock wraps: sent at 0xFFFFFF00
// and now 0x00001000 gives 0x1100, or 4352 ms, still within the 5000 allowed.
void link_health::prune(uint32_t now_ms) {
    while (!requests_.empty() && now_ms - requests_.front().sent_ms > request_expiry_ms)
        requests_.pop_front();
    while (!samples_.empty() && now_ms - samples_.front().at_ms > window_ms)
        samples_.pop_front();
}

// Removes the oldest entry with this id and no more; an id queued twice needs two answers.
void link_health::last_tries::answered(uint16_t id) {
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it->id != id) continue;
        items.erase(it);
        return;
    }
}

// Stops at the first item still within its wait. With items from 100, 200 and 900 ms and now at
// 1250, the ages are 1150, 1050 and 350: two are taken and first is the id from 100. When none is
// taken, first is left unchanged.
uint32_t link_health::last_tries::expire(uint32_t now_ms, uint16_t& first) {
    uint32_t n = 0;
    while (!items.empty() && now_ms - items.front().at_ms > last_try_wait_ms) {
        if (n++ == 0) first = items.front().id;
        items.pop_front();
    }
    return n;
}

// Both kinds can share first, since expire() sets it whenever it returns more than 0.
void link_health::settle(uint32_t now_ms) {
    uint16_t first = 0;
    if (const uint32_t n = final_writes_.expire(now_ms, first)) {
        counts_.writes_abandoned += n;
        record({0, health_event_kind::writes_given_up, n, first, {}});
    }
    if (const uint32_t n = final_reads_.expire(now_ms, first)) {
        counts_.reads_abandoned += n;
        record({0, health_event_kind::reads_given_up, n, first, {}});
    }
}

void link_health::writes_walked(const retry_tally& tally) {
    const uint32_t now = clock_.now_ms();
    counts_.writes_sent += tally.sent;
    counts_.writes_retried += tally.retried;
    for (uint16_t id : tally.last_tries)
        final_writes_.items.push_back({id, now});
    // The tries just queued have age 0, so this can only give up those of earlier walks.
    settle(now);
}

void link_health::reads_walked(const retry_tally& tally) {
    const uint32_t now = clock_.now_ms();
    counts_.reads_retried += tally.retried;
    for (uint16_t id : tally.last_tries)
        final_reads_.items.push_back({id, now});
    settle(now);
}

void link_health::writes_refused(uint32_t count, uint16_t first_id) {
    if (count == 0) return;
    counts_.writes_refused += count;
    record({0, health_event_kind::writes_refused, count, first_id, {}});
}

// Zeroes the caller's counters after adding them, so that each fault is counted once however often
// this is called. Several faults of a kind make one event with their number.
void link_health::parser_faults(frame_faults& faults) {
    if (faults.bad_crc > 0) {
        counts_.bad_crc += faults.bad_crc;
        record({0, health_event_kind::bad_crc, faults.bad_crc, 0, {}});
    }
    if (faults.bad_length > 0) {
        counts_.bad_length += faults.bad_length;
        record({0, health_event_kind::bad_length, faults.bad_length, 0, {}});
    }
    faults.bad_crc = 0;
    faults.bad_length = 0;
}

void link_health::link_up(const std::string& peer) {
    connected_ = true;
    // Must be read before lost_ is cleared, as it decides between a first connection and a
    // reconnection.
    const bool again = lost_;
    lost_ = false;
    if (again) ++counts_.reconnects;
    record({0, again ? health_event_kind::reconnected : health_event_kind::connected, 0, 0, peer});
}

void link_health::link_down() {
    // Repeated calls during one outage, or before any connection, record nothing.
    if (!connected_) return;
    connected_ = false;
    lost_ = true;
    // An answer after the reconnection must not be timed against a request from before the loss.
    // The last tries stay queued and are still given up by settle().
    requests_.clear();
    record({0, health_event_kind::lost, 0, 0, {}});
}

void link_health::link_closed() {
    // Closing after a loss is reported as well; closing a link that never came up is not.
    const bool was_live = connected_ || lost_;
    connected_ = false;
    lost_ = false;
    requests_.clear();
    final_writes_.items.clear();
    final_reads_.items.clear();
    if (was_live) record({0, health_event_kind::closed, 0, 0, {}});
}

void link_health::identity_refused(uint16_t product, uint8_t revision) {
    char detail[16];
    // Product 0x0102 with revision 3 gives "0102/03", 7 characters and the NUL.
    std::snprintf(detail, sizeof detail, "%04X/%02X", static_cast<unsigned>(product),
                  static_cast<unsigned>(revision));
    record({0, health_event_kind::identity_refused, 0, 0, detail});
}

void link_health::foreign_dropped(const std::string& sender) {
    ++counts_.foreign_dropped;
    record({0, health_event_kind::foreign_dropped, 1, 0, sender});
}

void link_health::tick() {
    const uint32_t now = clock_.now_ms();
    // Settled before the tick, so the sink has received the give-ups of this second when
    // on_health_tick() runs.
    settle(now);
    if (sink_ != nullptr) sink_->on_health_tick(now);
}

void link_health::full_read_done() {
    // Tells a full read at clock time 0 from none at all.
    counts_.full_read_seen = true;
    counts_.last_full_read_ms = clock_.now_ms();
    record({0, health_event_kind::full_read_done, 0, 0, {}});
}

round_trip_figures link_health::round_trip() {
    prune(clock_.now_ms());
    round_trip_figures out;
    out.samples = samples_.size();
    // Leaves the figures at zero; the median below needs at least one element to point at.
    if (samples_.empty()) return out;
    std::vector<uint32_t> rtts;
    rtts.reserve(samples_.size());
    for (const sample& s : samples_)
        rtts.push_back(s.rtt_us);
    const auto mid = rtts.begin() + static_cast<std::ptrdiff_t>(rtts.size() / 2);
    // Reorders the copy only, since samples_ must stay in time order for prune(). An even number
    // gives the upper middle: 10, 20, 30, 40 has index 2, so 30.
    std::nth_element(rtts.begin(), mid, rtts.end());
    out.median_us = *mid;
    out.worst_us = *std::max_element(rtts.begin(), rtts.end());
    return out;
}

health_snapshot link_health::snapshot() {
    // Comes before the copies, so that tries which have just run out appear in both the counts and
    // the errors. This may call the sink.
    settle(clock_.now_ms());
    health_snapshot s;
    s.connected = connected_;
    s.now_ms = clock_.now_ms();
    s.round_trip = round_trip();
    s.counts = counts_;
    s.errors.assign(errors_.begin(), errors_.end());
    return s;
}

} // namespace vk
