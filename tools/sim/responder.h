// The mixer's side of the protocol: one received frame in, the frames to send
// out, each addressed to the sender, to the other clients or to all of them.
// Pushes (values changed on the mixer) are listed as pairs; the client hub turns
// them into frames it tracks per client until they are echoed.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sim/admin_settings.h"
#include "tools/sim/frame_util.h"
#include "tools/sim/media_player.h"
#include "tools/sim/mixer_state.h"
#include "tools/sim/panel_lights.h"
#include "tools/sim/protocol_ids.h"
#include "tools/sim/scene_transfer.h"
#include "tools/sim/write_log.h"

namespace vk::sim {

enum class route { sender, others, all };

struct outgoing {
    route to;
    bytes frame;                // a frame sent as it is, or
    std::vector<id_value> push; // values pushed with the push command
};

struct sender_info {
    int client = 0;
    bool serial = false;     // the serial line, where the probe has a fixed answer
    bool probe_port = false; // a UDP sender on the datacenter probe's port
};

struct responder_config {
    uint16_t product = product_code;
    uint8_t revision = protocol_revision;
    bool probe_reply = false; // answer the datacenter probe on UDP
    int reset_code = -1;      // confirmation value of a factory reset; -1 takes any
};

// The datacenter probe (a read of id 0) and the answer the serial line gives it.
extern const bytes probe_frame;
extern const bytes probe_answer;

class responder {
public:
    responder(mixer_state& state, admin_settings& admin, media_player& media,
              scene_transfer& scenes, panel_lights& lights);

    responder_config& config() { return config_; }
    const panel_lights& lights() const { return lights_; }
    const responder_config& config() const { return config_; }
    // The writes received from clients, in order.
    write_log& writes() { return writes_; }
    scene_transfer& scenes() { return scenes_; }

    std::vector<outgoing> handle(const sender_info& from, const uint8_t* frame, size_t size);

    // Changes made on the mixer itself, pushed to every client.
    std::vector<outgoing> set_values(const std::vector<id_value>& pairs);
    std::vector<outgoing> recall(int n);
    std::vector<outgoing> set_lock(bool locked);
    std::vector<outgoing> factory_reset();
    // A client is gone: its media walk position is dropped and the media
    // player released when it held it (the pushes to the others returned).
    std::vector<outgoing> forget_client(int client);

private:
    std::vector<outgoing> identity(const bytes& payload) const;
    std::vector<outgoing> read(const sender_info& from, const bytes& frame,
                               const bytes& payload) const;
    std::vector<outgoing> write(const sender_info& from, const bytes& payload);
    std::vector<outgoing> recall_request(const bytes& payload);
    std::vector<outgoing> save_request(const bytes& payload);
    std::vector<outgoing> names(uint8_t cmd, const bytes& payload);
    std::vector<outgoing> network_list() const;
    std::vector<outgoing> kv_query(const bytes& payload) const;
    std::vector<outgoing> kv_command(const bytes& payload);
    std::vector<outgoing> media(int client, const bytes& payload);
    void reset_request(uint16_t code, std::vector<outgoing>& out);

    mixer_state& state_;
    admin_settings& admin_;
    media_player& media_;
    scene_transfer& scenes_;
    panel_lights& lights_;
    responder_config config_;
    write_log writes_;
};

} // namespace vk::sim
