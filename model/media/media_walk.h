// The depth-first walk of the mixer's USB disk.
//
// The walk asks the mixer to enter a folder and then for each next item until
// the entry flagged last. A folder is listed completely before its subfolders
// are entered; subfolders are visited in listing order. Every file found is
// reported at once and not kept; only folders still to be visited are held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "model/media/media_events.h"
#include "model/media/media_folder.h"
#include "model/media/media_requests.h"

namespace vk {

class media_log;
struct media_item;

enum media_walk_state : int {
    media_walk_listing_start = 0, // waiting for the first entry after enter-folder
    media_walk_listing_next = 1,  // waiting for the answer to next-item
    media_walk_empty_folder = 2,  // the folder was reported empty; pausing
};

// A walk request unanswered this long is sent again ...
constexpr uint32_t media_retry_ms = 2000;
// ... at most this many times before the walk gives up.
constexpr int media_retry_max = 10;
// Pause after an empty-folder answer before the walk moves on.
constexpr uint32_t media_empty_pause_ms = 100;

class media_walk {
public:
    using request_sender = std::function<void(const media_request&)>;
    // Called when a walk ends, before the scan finished event.
    using end_hook = std::function<void()>;

    media_walk(media_log& log, const media_events& events, request_sender send, end_hook on_end,
               size_t folder_limit);
    ~media_walk();
    media_walk(const media_walk&) = delete;
    media_walk& operator=(const media_walk&) = delete;

    bool running() const { return root_ != nullptr; }
    int song_count() const { return song_count_; }
    int retry_count() const { return retry_count_; }
    media_walk_state state() const { return state_; }
    size_t node_count() const { return folders_.node_count(); }

    // Starts a walk at the root; false (and a warning) while one runs.
    bool start(uint32_t now);
    // Ends the walk: frees the folders, prints the summary and, when a walk was
    // running, raises the scan finished event.
    void finish(media_scan_reason reason);
    // Forgets a running walk without any event.
    void reset();

    // Resends an unanswered request; true when the walk gave up.
    bool check_retries(uint32_t now);
    // A poll with nothing in the item stream.
    void on_idle(uint32_t now);
    // An inner message other than the playing file.
    void on_item(const media_item& item, uint32_t now);

private:
    void step(const media_item& item, uint32_t now);
    void first_entry(const media_item& item, uint32_t now);
    void next_entry(const media_item& item, uint32_t now);
    media_folder* add_folder(const media_item& item);
    // Reports a file; false when a handler ended the walk meanwhile.
    bool report_file(const media_item& item);
    void after_last_file(uint32_t now);
    void enter(media_folder* folder, uint32_t now);
    void move_on(uint32_t now);
    void send(const media_request& request, uint32_t now);

    media_log& log_;
    const media_events& events_;
    request_sender send_;
    end_hook on_end_;
    media_folders folders_;

    media_folder* root_ = nullptr;
    media_folder* current_ = nullptr;
    media_folder* last_child_ = nullptr;
    media_walk_state state_ = media_walk_listing_start;
    bool first_in_folder_ = false;
    int song_count_ = 0;
    int retry_count_ = 0;
    uint32_t request_time_ = 0;
    uint32_t empty_time_ = 0;
    int empty_countdown_ = 0;
    media_request last_request_;
    // Counts walks, so a handler that restarts the walk is noticed.
    uint32_t generation_ = 0;
};

} // namespace vk
