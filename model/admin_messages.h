// Administration messages: the key=value texts that carry the device name,
// firmware version, network set-up, password and lock (commands 57 and 58),
// the network scan (command 56) and the factory reset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/kv_writer.h"

#include "model/admin_pending.h"

namespace vk {

class dev_link;
struct engine_events;

// Longest command text (command 58) that is sent.
constexpr size_t kv_text_max = 249;
// The factory reset is one write of this value to id 56. The value is defined
// by the mixer's firmware, which resets only on this exact word.
constexpr uint16_t factory_reset_id = 56;
constexpr uint16_t factory_reset_confirm = 0x5AA5;

// What became of a key=value text.
enum class kv_send_result {
    sent,
    refused,  // a key or value with a line break or NUL: a failure notice says so
    too_long, // more than 249 characters
};

class admin_messages {
public:
    // What the answers carry and do goes out as `events`.
    admin_messages(dev_link& link, engine_events& events);

    // Every key=value text goes out through these two, written by
    // kv_text_write; a refused or too long text sends nothing.

    // Sends `keys`, each with an empty value, as a query (command 57).
    kv_send_result kv_query(const std::vector<std::string>& keys,
                            kv_ending ending = kv_ending::last_value);
    // Sends the pairs as a command (command 58).
    kv_send_result send_kv_text(const std::vector<kv_pair>& pairs,
                                kv_ending ending = kv_ending::last_value);
    // The three network queries, wired interface first.
    void network_query();
    // The network-scan request: command 56 without payload.
    void network_scan();
    void factory_reset_request();
    // Forgets the results awaited (the user let the mixer go).
    void forget_pending() { pending_.clear(); }

    // Command 56: `count` NUL-terminated names in `len` bytes. Names beyond the
    // bytes are not invented; a last name without terminator ends at `len`.
    void on_network_list(int count, const uint8_t* texts, size_t len);
    // Command 57: the answer to a query.
    void on_kv_answer(const std::string& text);
    // Command 58: the result of a command; acted on only when a request of
    // its kind is awaited.
    void on_kv_result(const std::string& text);

private:
    kv_send_result send_pairs(uint8_t cmd, const std::vector<kv_pair>& pairs, kv_ending ending);
    // A notice of a Chinese UI literal, translated.
    void post(const char* text, bool success, uint32_t duration_ms);

    dev_link& link_;
    engine_events& events_;
    admin_pending pending_;
};

} // namespace vk
