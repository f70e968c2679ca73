/*
 * Connects the player's reply frames, the folder walk and the outgoing requests. Incoming status
 * and position frames go straight to the status tracker, while chunks are only gathered in a ring.
 * The poll later cuts messages from that ring, at most one per call, and hands them to the
 * playing-file event or to the walk. Player commands and walk requests share one send path, but
 * only commands pass the gate and start the hold-off that pauses the poll's stream handling.
 */
#include "model/media/media_link.h"

#include "link/clock.h"
#include "link/frame_codec.h"
#include "link/ring_buffer.h"

namespace vk {

namespace {

constexpr size_t at_sub_kind = 3;
constexpr size_t at_chunk_count = 4;
constexpr size_t at_chunk_data = 5;

} // namespace

const char* media_source_name(int code) {
    static const char* const names[] = {
        "none",
        "sd card",
        "u-disk",
        "fm",
        "linein",
        "unknown",
        "bluetooth",
        "linein to u-disk",
        "linein to sd card",
        "usb audio",
        "spdif",
    };
    // The count follows the table, so a name added at the end extends the accepted range by
    // itself; the position of each name is its source code.
    constexpr int count = static_cast<int>(sizeof names / sizeof names[0]);
    return code >= 0 && code < count ? names[code] : "unknown";
}

media_link::media_link(const app_state& state, clock_source& clock, frame_sender send,
                       media_log_sink log_sink, size_t folder_limit)
    : clock_(clock), send_(std::move(send)), log_(state, std::move(log_sink)),
      ring_(ring_create(media_ring_size, false)), status_(log_, events_),
      walk_(
          log_, events_, [this](const media_request& r) { send_request(r); },
          [this] { ring_->clear(); }, folder_limit) {}

// Defined here because the header only declares ring_buffer, and unique_ptr needs the complete
// type to delete it.
media_link::~media_link() = default;

// Clears the walk, the stream, the player state and the timers, but keeps the event handlers, the
// sender and the command gate.
void media_link::media_init() {
    walk_.reset();
    ring_->clear();
    status_.reset();
    last_frame_time_ = 0;
    command_pending_ = false;
    command_time_ = 0;
}

void media_link::media_set_events(const media_events& events) {
    events_ = events;
}

void media_link::media_on_frame(const uint8_t* frame, size_t size) {
    // The exact size test is what allows the handlers below to read fixed offsets without checks
    // of their own.
    if (frame == nullptr || size != media_frame_size || frame[2] != media_reply_cmd) return;
    // Taken before the sub-kind is looked at, so a media frame with a sub-kind not handled below
    // still counts as a sign of life.
    last_frame_time_ = clock_.now_ms();
    const uint8_t sub_kind = frame[at_sub_kind];
    if (sub_kind < media_sub_position)
        status_.on_status(frame);
    else if (sub_kind == media_sub_position)
        status_.on_position(frame);
    else if (sub_kind == media_sub_chunk)
        on_chunk(frame);
}

// A chunk that claims more bytes than the frame holds is dropped whole, like
// one that does not fit the ring.
void media_link::on_chunk(const uint8_t* frame) {
    const size_t count = frame[at_chunk_count];
    // With at most 10 bytes from offset 5, the data ends at offset 14 at the latest, inside the
    // 17-byte frame.
    if (count == 0 || count > media_chunk_max) return;
    ring_->write(frame + at_chunk_data, count);
}

// The order matters: silence is checked even during a hold-off, retries come before parsing, and
// the walk hears of an idle poll only when the ring is empty. A half-received message therefore
// counts neither as idle nor as an item.
void media_link::media_poll() {
    const uint32_t now = clock_.now_ms();
    check_silence(now);
    bool retries = true;
    if (!hold_off_over(now, retries)) return;
    // A true result ends this poll, leaving buffered bytes for a later one.
    if (retries && walk_.check_retries(now)) return;
    if (ring_->count() == 0) {
        walk_.on_idle(now);
        return;
    }
    uint8_t message[media_message_max];
    const size_t size = media_find_message(*ring_, message);
    if (size > 0) handle_message(message, size, now);
}

// While a walk runs, a command is held or messages wait, the poll runs at the
// engine's pace as it always has (the walk counts idle polls); otherwise only
// the silence check has a moment of its own.
uint32_t media_link::media_next_poll_ms() {
    constexpr uint32_t poll_pace_ms = 20;
    if (walk_.running() || command_pending_ || ring_->count() > 0) return poll_pace_ms;
    const uint32_t since = clock_.now_ms() - last_frame_time_;
    // The silence test is strictly greater than 4000 ms, hence the extra 1: with 1000 ms gone, the
    // wait is 3001 ms and the check then sees 4001. Once that time has passed, nothing is left to
    // wait for.
    return since <= media_silence_ms ? media_silence_ms + 1 - since : UINT32_MAX;
}

void media_link::check_silence(uint32_t now) {
    // The unsigned difference stays right when the millisecond counter wraps. This holds on every
    // poll during a long silence, so on_silence has to raise nothing new when repeated.
    if (now - last_frame_time_ > media_silence_ms) status_.on_silence();
}

bool media_link::hold_off_over(uint32_t now, bool& retries) {
    if (!command_pending_) return true;
    if (now - command_time_ < media_hold_off_ms) return false;
    command_pending_ = false;
    // Answers that came in during the hold-off may still sit unread in the ring. Skipping the
    // retry check for this one poll gives the stream a turn first, before a request is judged
    // unanswered.
    retries = false;
    return true;
}

void media_link::handle_message(const uint8_t* message, size_t size, uint32_t now) {
    media_item item;
    media_item_parse(message, size, item);
    // A playing-file message can arrive in the middle of a walk, so it is kept away from the walk,
    // which would otherwise take it for the answer to its request.
    if (item.kind == media_kind_playing) {
        log_.info("got playing file: %s", item.name);
        if (events_.playing_file) events_.playing_file(item.name, item.file_id(), item.index);
        return;
    }
    walk_.on_item(item, now);
}

// Returns 0 without sending when the frame could not be built or no sender is set.
int media_link::media_send(const uint8_t* payload, size_t n) {
    uint8_t frame[frame_buf_size];
    const size_t size = frame_build(frame, sizeof frame, media_request_cmd, payload, n);
    if (size == 0 || !send_) return 0;
    return send_(frame, size);
}

void media_link::send_request(const media_request& request) {
    media_send(request.bytes, request.size);
}

// Both refusals come before the hold-off starts, so a command that is not sent never delays a
// walk; media_select_spdif(3), for example, arrives here with size 0. A further command during a
// hold-off starts the 2 s again.
void media_link::send_command(const media_request& request) {
    if (request.size == 0) return;
    if (command_allowed_ && !command_allowed_()) return;
    command_pending_ = true;
    command_time_ = clock_.now_ms();
    send_request(request);
}

void media_link::media_play() {
    send_command(media_command_request(media_command::play));
}
void media_link::media_pause() {
    send_command(media_command_request(media_command::pause));
}
void media_link::media_bt_play_pause() {
    send_command(media_command_request(media_command::bt_play_pause));
}
void media_link::media_previous() {
    send_command(media_command_request(media_command::previous));
}
void media_link::media_next() {
    send_command(media_command_request(media_command::next));
}
void media_link::media_repeat() {
    send_command(media_command_request(media_command::repeat));
}
void media_link::media_record() {
    send_command(media_command_request(media_command::record));
}
void media_link::media_select_udisk() {
    send_command(media_command_request(media_command::select_udisk));
}
void media_link::media_select_record() {
    send_command(media_command_request(media_command::select_record));
}
void media_link::media_select_bluetooth() {
    send_command(media_command_request(media_command::select_bluetooth));
}
void media_link::media_select_usb_audio() {
    send_command(media_command_request(media_command::select_usb_audio));
}
void media_link::media_select_spdif(int input) {
    send_command(media_spdif_request(input));
}
// Takes the id in host order, as media_item::file_id returns it and the playing_file event reports
// it.
void media_link::media_play_file(uint32_t file_id) {
    send_command(media_play_file_request(file_id));
}

void media_link::media_scan_start() {
    const uint32_t now = clock_.now_ms();
    // The link's own state is prepared only for a fresh walk; clearing the ring under a running
    // one would throw away answers it is waiting for.
    if (!walk_.running()) {
        // Restarts the silence period, so the player gets a full 4 s to answer before it is
        // reported absent.
        last_frame_time_ = now;
        // Ends a hold-off still in force, so the answers to the first request are not kept
        // waiting.
        command_pending_ = false;
        // Late answers to an earlier, cancelled walk would be taken for
        // answers to this one and stall it.
        ring_->clear();
    }
    walk_.start(now);
}

void media_link::media_scan_cancel() {
    // Leaves the ring alone; bytes still arriving for the cancelled walk are cleared when the next
    // one starts.
    walk_.finish(media_scan_cancelled);
}

} // namespace vk
