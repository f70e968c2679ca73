// Connection health: the figures the health panel shows and the events the
// link log records. The engine, the link and the supervisor report here where
// things happen; the UI takes a snapshot when it redraws.
//
// Round trips are measured from a read or write frame to the first answer
// that carries its first id. A request sent again before its answer came is
// not measured (the answer may belong to either copy).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "link/frame_codec.h"
#include "link/log_hex.h"

namespace vk {

class clock_source;
class rx_frame;

enum class health_event_kind {
    connected,   // connected to the mixer the user chose
    reconnected, // connected again after a loss, without the user's doing
    lost,        // the watchdog saw no heartbeat on a link that was up
    writes_given_up,
    reads_given_up,
    bad_crc,          // frames refused for a wrong CRC
    bad_length,       // frames refused for an impossible or cut length
    full_read_done,   // the whole table was read
    admin_sent,       // a key=value frame went out (payload blanked)
    admin_answer,     // a key=value frame came in (payload blanked)
    closed,           // the user let the mixer go (the device list opened)
    identity_refused, // the mixer named another product: the link stops
    foreign_dropped,  // a datagram from another sender than the mixer
    writes_refused,   // writes the mixer answered with the value it kept
};

struct health_event {
    uint32_t at_ms = 0;
    health_event_kind kind = health_event_kind::connected;
    uint32_t count = 0;    // items given up, frames refused
    uint16_t first_id = 0; // first id given up
    std::string detail;    // the peer, or a blanked hex line
};

// True for the kinds the panel lists as errors.
bool health_event_is_error(health_event_kind kind);
// True for the kinds that come in floods (refusals, give-ups, traffic); the
// others are changes of the link's state.
bool health_event_repeats(health_event_kind kind);
// The event in plain words; `translate` maps the Chinese literal templates to
// the language wanted (the panel passes tr, the log its English table).
std::string health_event_text(const health_event& event, const char* (*translate)(const char*));
// One line for `count` more events of a repeating kind over `seconds`;
// `last` is the latest of them (its detail names the last sender dropped).
std::string health_repeat_text(health_event_kind kind, uint64_t count, uint32_t seconds,
                               const health_event& last, const char* (*translate)(const char*));

struct round_trip_figures {
    size_t samples = 0; // in the last minute
    uint32_t median_us = 0;
    uint32_t worst_us = 0;
};

// The running counts of the link, kept by link_health and copied whole into
// each snapshot.
struct health_counters {
    uint64_t writes_sent = 0;
    uint64_t writes_retried = 0;
    uint64_t writes_abandoned = 0;
    uint64_t writes_refused = 0;
    uint64_t reads_retried = 0;
    uint64_t reads_abandoned = 0;
    uint64_t bad_crc = 0;
    uint64_t bad_length = 0;
    uint64_t reconnects = 0;
    uint64_t foreign_dropped = 0; // datagrams from other senders than the mixer
    bool full_read_seen = false;
    uint32_t last_full_read_ms = 0;
};

struct health_snapshot {
    std::string link; // the transport and the peer, filled in by the host
    bool connected = false;
    uint32_t now_ms = 0;
    round_trip_figures round_trip;
    health_counters counts;
    std::vector<health_event> errors; // newest first
};

// Receives every event as it happens (the link log).
class health_sink {
public:
    virtual ~health_sink() = default;
    virtual void on_health_event(const health_event& event) = 0;
    // Once a second, events or not.
    virtual void on_health_tick(uint32_t /*now_ms*/) {}
};

// What one walk over a retry bitmap did.
struct retry_tally {
    uint32_t sent = 0;                // items put into the frame
    uint32_t retried = 0;             // of them, items sent again
    std::vector<uint16_t> last_tries; // items sent for the last time
    void item_sent(bool again) {
        ++sent;
        if (again) ++retried;
    }
};

class link_health {
public:
    static constexpr uint32_t window_ms = 60000;
    static constexpr size_t errors_kept = 8;
    static constexpr size_t samples_kept = 4096;
    static constexpr size_t requests_kept = 32;
    // A request unanswered this long is forgotten.
    static constexpr uint32_t request_expiry_ms = 5000;
    // An item sent for the last time counts as abandoned when no answer
    // carries its id within this time.
    static constexpr uint32_t last_try_wait_ms = 1000;

    explicit link_health(clock_source& clock) : clock_(clock) {}

    void set_sink(health_sink* sink) { sink_ = sink; }

    // Every frame handed to the link, and every frame received.
    void frame_sent(const uint8_t* frame, size_t size);
    void frame_received(const rx_frame& frame);
    // One walk over the write or read bitmap whose frame went out; a walk
    // that sent nothing (no mixer chosen, demo) is not counted.
    void writes_walked(const retry_tally& tally);
    void reads_walked(const retry_tally& tally);
    // `count` writes of one acknowledgement came back with the value the
    // mixer kept instead of ours; `first_id` is the first of them.
    void writes_refused(uint32_t count, uint16_t first_id);
    // Refusals counted by the parser since the last call.
    void parser_faults(frame_faults& faults);
    // The watchdog heard the mixer; a reconnect only after link_down().
    void link_up(const std::string& peer);
    // The watchdog lost a link that was up.
    void link_down();
    // The user let the mixer go: not a loss, and what was awaited is
    // forgotten; the next link_up is a first connection.
    void link_closed();
    void identity_refused(uint16_t product, uint8_t revision);
    // `sender` ("a.b.c.d:port") is not the mixer: its datagram was dropped.
    void foreign_dropped(const std::string& sender);
    void full_read_done();
    // Once a second: settles the last tries and ticks the sink.
    void tick();

    bool connected() const { return connected_; }
    health_snapshot snapshot();
    round_trip_figures round_trip();

private:
    struct pending_request {
        uint8_t cmd;
        uint16_t first_id;
        uint64_t sent_us;
        uint32_t sent_ms;
        bool sent_twice;
    };
    struct sample {
        uint32_t at_ms;
        uint32_t rtt_us;
    };

    struct last_try {
        uint16_t id;
        uint32_t at_ms;
    };
    // Items sent for the last time, by request kind, oldest first.
    struct last_tries {
        std::deque<last_try> items;
        // Removes `id`: its answer came.
        void answered(uint16_t id);
        // Takes the items older than the wait; their first id in `first`.
        uint32_t expire(uint32_t now_ms, uint16_t& first);
    };

    void record(health_event event);
    // Counts and reports the last tries that stayed unanswered.
    void settle(uint32_t now_ms);
    void note_request(uint8_t cmd, uint16_t first_id);
    void prune(uint32_t now_ms);

    clock_source& clock_;
    health_sink* sink_ = nullptr;
    std::deque<pending_request> requests_;
    std::deque<sample> samples_;
    std::deque<health_event> errors_;
    bool connected_ = false;
    // The watchdog lost the link and the user has not let the mixer go since.
    bool lost_ = false;
    health_counters counts_;
    last_tries final_writes_;
    last_tries final_reads_;
    // Hex lines of the key=value traffic, payload blanked, one per direction.
    hex_dump sent_lines_;
    hex_dump received_lines_;
};

} // namespace vk
