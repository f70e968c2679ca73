// The whole simulator: its state, the protocol responder, the transports, the
// control channel and the timers that keep the mixer alive.
#pragma once

#include <QObject>
#include <QTimer>

#include <memory>
#include <string>

#include "tools/sim/activity.h"
#include "tools/sim/admin_settings.h"
#include "tools/sim/client_hub.h"
#include "tools/sim/control_channel.h"
#include "tools/sim/control_commands.h"
#include "tools/sim/fault_injector.h"
#include "tools/sim/media_player.h"
#include "tools/sim/mixer_state.h"
#include "tools/sim/panel_lights.h"
#include "tools/sim/pty_serial.h"
#include "tools/sim/responder.h"
#include "tools/sim/scene_transfer.h"
#include "tools/sim/sim_log.h"
#include "tools/sim/sim_options.h"
#include "tools/sim/tcp_server.h"
#include "tools/sim/udp_server.h"

namespace vk::sim {

class sim_app : public QObject {
public:
    explicit sim_app(const sim_options& options);

    // Opens every transport asked for; false with `error` set when one fails.
    bool start(std::string& error);
    // "ready udp=A:P [tcp=A:P] [serial=PATH] [control=A:P]"
    std::string ready_line() const;

private:
    bool open_network(std::string& error);
    void media_second();

    sim_options options_;
    sim_log log_;
    mixer_state state_;
    admin_settings admin_;
    media_player media_;
    panel_lights lights_;
    scene_transfer scenes_;
    responder responder_;
    fault_injector faults_;
    client_hub hub_;
    activity activity_;
    control_commands commands_;
    control_channel control_;
    udp_server udp_;
    std::unique_ptr<tcp_server> tcp_;
    std::unique_ptr<pty_serial> serial_;
    QTimer media_timer_;
};

} // namespace vk::sim
