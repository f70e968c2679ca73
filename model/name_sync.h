// Keeping the mode names and the custom channel names in step with the mixer:
// read and write masks with retries, at most one request and one write of each
// kind per cadence tick, and the replies.
#pragma once

#include <string>

#include "model/name_mask.h"

namespace vk {

class dev_link;
class engine_observer;
class name_slots;
class rx_frame;

class name_sync {
public:
    name_sync(name_slots& names, dev_link& link, engine_observer& observer);

    // Stores at most 31 characters as the name of mode n (1 ... 16) and queues
    // it for sending. Other modes are ignored.
    void mode_name_set(int n, const std::string& text);
    // Stores at most 31 characters in channel-name slot `slot` (0 ... 63) and
    // queues it for sending. Other slots are ignored.
    void chan_name_set(int slot, const std::string& text);

    void request_mode_names();
    void request_chan_names();
    // Forgets every name request and write.
    void clear_all();

    // Cadence work, in the engine's order.
    void send_mode_name_requests();
    void send_mode_name_writes();
    void send_chan_name_requests();
    void send_chan_name_writes();

    // Replies: commands 4, 16, 46, 47.
    void on_mode_name(const rx_frame& frame);
    void on_mode_name_written(const rx_frame& frame);
    void on_chan_name(const rx_frame& frame);
    void on_chan_name_written(const rx_frame& frame);

    bool chan_names_pending() const { return chan_read_.pending(); }
    // A name read or write waits for the cadence (a pending flag may outlive
    // its last item until the next pass clears it).
    bool any_pending() const {
        return mode_read_.pending() || mode_write_.pending() || chan_read_.pending() ||
               chan_write_.pending();
    }
    // A name read or write still has an item to send or retry.
    bool any_items() const {
        return !mode_read_.empty() || !mode_write_.empty() || !chan_read_.empty() ||
               !chan_write_.empty();
    }
    const name_mask& mode_reads() const { return mode_read_; }
    const name_mask& mode_writes() const { return mode_write_; }
    const name_mask& chan_reads() const { return chan_read_; }
    const name_mask& chan_writes() const { return chan_write_; }

private:
    void send_request(name_mask& mask, uint8_t cmd, int first_number);
    void send_write(name_mask& mask, uint8_t cmd, int first_number, bool mode_names);

    name_slots& names_;
    dev_link& link_;
    engine_observer& observer_;
    name_mask mode_read_;
    name_mask mode_write_;
    name_mask chan_read_;
    name_mask chan_write_;
};

} // namespace vk
