/*
 * Lists a folder tree by sending a request and waiting for its answer, freeing each folder once
 * its subtree is done. start allocates the root and enters it; on_item then passes answers to
 * step, which picks a handler by state_, and the handler sends the next request or moves on.
 * check_retries and on_idle cover the time between answers. A non-null root_ means a walk is
 * running. The walk can end inside a nested call, so the handlers test for that before they touch
 * current_ again.
 */
#include "model/media/media_walk.h"

#include "model/media/media_item.h"
#include "model/media/media_log.h"

namespace vk {

namespace {

constexpr uint8_t root_id[4] = {0, 0, 0, 0};
constexpr const char* root_name = "ROOT";

} // namespace

media_walk::media_walk(media_log& log, const media_events& events, request_sender send,
                       end_hook on_end, size_t folder_limit)
    : log_(log), events_(events), send_(std::move(send)), on_end_(std::move(on_end)),
      folders_(folder_limit) {}

media_walk::~media_walk() {
    reset();
}

bool media_walk::start(uint32_t now) {
    if (running()) {
        log_.warning("scanner is working!");
        return false;
    }
    // root_ is still null if this fails, so finish runs the end hook but raises no scan finished
    // event.
    media_folder* root = folders_.alloc(nullptr, root_id, 0, root_name);
    if (root == nullptr) {
        log_.error("alloc node fail!");
        finish(media_scan_out_of_memory);
        return false;
    }
    ++generation_;
    root_ = root;
    first_in_folder_ = true;
    song_count_ = 0;
    retry_count_ = 0;
    empty_countdown_ = 0;
    enter(root_, now);
    return true;
}

void media_walk::finish(media_scan_reason reason) {
    // Read before reset, which clears root_. Resetting first also means the handlers below see no
    // walk running.
    const bool was_running = running();
    reset();
    if (on_end_) on_end_();
    log_.info("finished!");
    log_.info("memory leak count: %d", static_cast<int>(folders_.node_count()));
    log_.info("song count: %d", song_count_);
    if (was_running && events_.scan_finished) events_.scan_finished(song_count_, reason);
}

void media_walk::reset() {
    folders_.release_tree(root_);
    root_ = nullptr;
    current_ = nullptr;
    last_child_ = nullptr;
}

bool media_walk::check_retries(uint32_t now) {
    if (!running()) return false;
    if (retry_count_ >= media_retry_max) {
        finish(media_scan_no_answer);
        return true;
    }
    // Unsigned subtraction stays right when the clock wraps: a request at 0xFFFFFF00 checked at
    // 2000 gives 256 + 2000 = 2256 ms, so it is resent. send stamps the time anew, which spaces
    // the retries.
    if (now - request_time_ <= media_retry_ms) return false;
    if (state_ == media_walk_listing_next) {
        ++retry_count_;
        log_.info("#### retry read item ####");
        send(last_request_, now);
    } else if (state_ == media_walk_listing_start) {
        ++retry_count_;
        log_.info("#### retry enter folder ####");
        send(last_request_, now);
    }
    return false;
}

void media_walk::on_idle(uint32_t now) {
    // The countdown starts at 1, so one poll or item must pass even when the pause is already
    // over. Folder empty at 1000, poll at 1200: the countdown drops to 0; poll at 1210: the walk
    // moves on.
    if (running() && state_ == media_walk_empty_folder &&
        now - empty_time_ > media_empty_pause_ms && empty_countdown_ == 0)
        move_on(now);
    if (empty_countdown_ > 0) --empty_countdown_;
}

void media_walk::on_item(const media_item& item, uint32_t now) {
    if (!running()) return;
    retry_count_ = 0;
    // The first item that arrives within the pause is swallowed and only uses up the countdown.
    if (state_ == media_walk_empty_folder && now - empty_time_ <= media_empty_pause_ms &&
        empty_countdown_ > 0) {
        --empty_countdown_;
        return;
    }
    step(item, now);
}

void media_walk::step(const media_item& item, uint32_t now) {
    switch (state_) {
    case media_walk_listing_start:
        first_entry(item, now);
        break;
    case media_walk_listing_next:
        next_entry(item, now);
        break;
    case media_walk_empty_folder:
        // The item's content is not looked at here; its arrival just ends the pause.
        move_on(now);
        break;
    }
}

void media_walk::first_entry(const media_item& item, uint32_t now) {
    if (item.kind == media_kind_empty) {
        empty_time_ = now;
        empty_countdown_ = 1;
        state_ = media_walk_empty_folder;
        return;
    }
    first_in_folder_ = true;
    if (!item.is_file) {
        media_folder* folder = add_folder(item);
        // add_folder has already finished the walk, so current_ is null and must not be used.
        if (folder == nullptr) return;
        current_->first_child = folder;
        last_child_ = folder;
        log_.info("got first folder: %s", item.name);
        if (item.last) {
            enter(folder, now);
        } else {
            state_ = media_walk_listing_next;
            send(media_next_item_request(item.index), now);
        }
        return;
    }
    log_.info("got first file: %s", item.name);
    // False means the walk these members belonged to is gone; sending now would disturb a walk the
    // handler may have started.
    if (!report_file(item)) return;
    if (item.last) {
        after_last_file(now);
    } else {
        state_ = media_walk_listing_next;
        send(media_next_item_request(item.index), now);
    }
}

void media_walk::next_entry(const media_item& item, uint32_t now) {
    if (!item.is_file) {
        media_folder* folder = add_folder(item);
        if (folder == nullptr) return;
        // Null when the entries so far were all files; the folder then becomes the head of the
        // child list instead of its tail.
        if (last_child_ != nullptr)
            last_child_->next_sibling = folder;
        else
            current_->first_child = folder;
        last_child_ = folder;
        log_.info("got next folder: %s", item.name);
        if (item.last)
            enter(current_->first_child, now);
        else
            send(media_next_item_request(item.index), now);
        return;
    }
    log_.info("got next file: %s", item.name);
    if (!report_file(item)) return;
    if (item.last)
        after_last_file(now);
    else
        send(media_next_item_request(item.index), now);
}

media_folder* media_walk::add_folder(const media_item& item) {
    media_folder* folder = folders_.alloc(current_, item.id, item.index, item.name);
    if (folder == nullptr) {
        log_.error("alloc node fail!");
        finish(media_scan_out_of_memory);
    }
    return folder;
}

bool media_walk::report_file(const media_item& item) {
    ++song_count_;
    // A handler may reset the walk, or reset and start another. running() catches the first case,
    // the changed generation the second.
    const uint32_t generation = generation_;
    if (events_.file_found)
        events_.file_found(*current_, item.name, item.file_id(), item.index, first_in_folder_);
    if (!running() || generation != generation_) return false;
    first_in_folder_ = false;
    return true;
}

void media_walk::after_last_file(uint32_t now) {
    if (current_->first_child != nullptr)
        enter(current_->first_child, now);
    else
        move_on(now);
}

void media_walk::enter(media_folder* folder, uint32_t now) {
    state_ = media_walk_listing_start;
    current_ = folder;
    log_.info("enter folder: %s", folder->name.c_str());
    last_child_ = nullptr;
    send(media_enter_folder_request(folder->id), now);
}

// The listing of `current_` is complete and none of its subfolders is left:
// leave it for its next sibling, or climb until an ancestor has one.
void media_walk::move_on(uint32_t now) {
    media_folder* node = current_;
    while (node != root_) {
        // Parent and sibling are read before the node is released. Earlier siblings are already
        // gone, so the node is its parent's first child, and advancing that link keeps the freed
        // node out of the tree. With ROOT holding A and B, and A holding A1: leaving A1 frees A1,
        // then A, and enters B; leaving B reaches ROOT and finishes.
        media_folder* parent = node->parent;
        media_folder* sibling = node->next_sibling;
        log_.info("exit folder: %s", node->name.c_str());
        parent->first_child = sibling;
        folders_.release(node);
        if (sibling != nullptr) {
            enter(sibling, now);
            return;
        }
        node = parent;
    }
    // The old current_ was freed in the loop; the root itself is freed by finish.
    current_ = root_;
    finish(media_scan_done);
}

void media_walk::send(const media_request& request, uint32_t now) {
    last_request_ = request;
    request_time_ = now;
    if (send_) send_(request);
}

} // namespace vk
