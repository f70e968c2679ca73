// Scene transfer: moving one stored mode (its parameter image, its 64 channel
// names and its name) between the mixer and the program, for export to and
// import from scene files. Each request is sent once and clears its done flag;
// the matching reply sets it. The transfer jobs drive the sequence, poll the
// flags and retry; each job begins on a clean record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/param_desc.h"

namespace vk {

class dev_link;
class rx_frame;

constexpr int xfer_chan_name_count = 64;

class scene_transfer {
public:
    enum flag : int {
        block_read,
        chan_name_read,
        mode_name_read,
        block_written,
        chan_name_written,
        mode_name_written,
        committed,
        flag_count,
    };

    explicit scene_transfer(dev_link& link);

    // Empties the record for a new job on mode n: no done flag set, no
    // request in flight, image, channel names and name cleared. A flag left
    // set by an earlier job would otherwise answer this job's first request
    // of that kind before it is sent.
    void begin(int mode);

    // Requests (commands 90 ... 94, 106, 107). `count` words per block; a
    // block that does not fit one frame is not sent.
    void xfer_read_block(int mode, uint16_t offset, int count);
    void xfer_read_chan_name(int mode, int i);
    void xfer_read_mode_name(int mode);
    void xfer_write_block(int mode, uint16_t offset, int count);
    void xfer_write_chan_name(int mode, int i); // i < 64
    void xfer_write_mode_name(int mode);
    void xfer_commit(int mode);

    // A received reply of one of the transfer commands; false when it is not
    // one or does not match the request in flight.
    bool on_reply(const rx_frame& frame);

    bool done(flag f) const { return done_[f]; }
    int mode() const { return mode_; }

    // One stored mode's parameter values; words at indexes above 2618 are
    // neither stored nor sent.
    std::array<uint16_t, param_count>& image() { return image_; }
    std::string& chan_name(int i); // i outside 0 ... 63 gives a scratch text
    std::string& mode_name() { return mode_name_; }

private:
    void start(flag f, int mode);
    void send(uint8_t cmd, const uint8_t* payload, size_t len);
    bool on_block_read(const rx_frame& frame);

    dev_link& link_;
    int mode_ = 0;
    uint16_t offset_ = 0;
    int name_index_ = 0;
    std::array<bool, flag_count> done_{};
    std::array<uint16_t, param_count> image_{};
    std::array<std::string, xfer_chan_name_count> chan_names_{};
    std::string mode_name_;
    std::string scratch_;
};

} // namespace vk
