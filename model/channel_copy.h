// Channel copy: the settings of one input (or output) channel written onto
// another, parameter by parameter, as ordinary writes of the table that the
// protocol engine sends. The copy page starts copies and waits until the
// engine has sent them all; meanwhile further copies are refused.
#pragma once

#include <cstdint>
#include <functional>

namespace vk {

class param_table;

// The channels the copy page offers: the first 20 inputs (58 functions each)
// and the six auxiliary outputs (48 functions each).
constexpr int copy_input_channels = 20;
constexpr int copy_output_channels = 6;

class channel_copy {
public:
    // `written` hears every id the copy wrote, in order (null: nobody).
    explicit channel_copy(param_table& table, std::function<void(uint16_t id)> written = nullptr);

    // Writes every function of input `source` into input `target`. Nothing
    // happens (false) when the two are the same channel, when the target is
    // linked to the source as a stereo pair, or for channels outside 0 ... 19.
    bool copy_input_channel(int target, int source);
    // The same for outputs 0 ... 5; only the same channel is skipped.
    bool copy_output_channel(int target, int source);

    // Set by every copy that wrote something; cleared once the engine has no
    // write pending any more (its writes-pending edge).
    bool busy() const { return busy_; }
    void writes_sent() { busy_ = false; }

private:
    void copy_block(uint16_t target_first, uint16_t source_first, int count);

    param_table& table_;
    std::function<void(uint16_t)> written_;
    bool busy_ = false;
};

} // namespace vk
