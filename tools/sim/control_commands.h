// The control channel's commands: one text line in, one line out, starting
// "ok" or "error". Tests and scripts use them to drive and inspect the
// simulator ("help" lists them).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/sim/activity.h"
#include "tools/sim/admin_settings.h"
#include "tools/sim/client_hub.h"
#include "tools/sim/media_player.h"
#include "tools/sim/mixer_state.h"
#include "tools/sim/panel_lights.h"
#include "tools/sim/responder.h"

namespace vk::sim {

struct sim_parts {
    mixer_state& state;
    admin_settings& admin;
    media_player& media;
    panel_lights& lights;
    responder& protocol;
    client_hub& hub;
    activity& life;
    sim_log& log;
};

// One command line split into words; the text after the first n words keeps its spaces.
struct command_line {
    std::vector<std::string> words;
    std::string text;
    std::string rest_after(size_t n) const;
};

class control_commands {
public:
    explicit control_commands(sim_parts parts);

    std::string execute(const std::string& line);
    bool quit_requested() const { return quit_; }

private:
    using handler = std::function<std::string(const command_line&)>;
    struct entry {
        const char* usage;
        handler run;
    };
    void add(const std::string& name, const char* usage, handler run);
    void add_table_commands();
    void add_name_commands();
    void add_panel_commands();
    void add_fault_commands();
    void add_media_commands();
    void add_disk_commands();
    void add_status_commands();

    sim_parts p_;
    std::map<std::string, entry> commands_;
    bool quit_ = false;
};

} // namespace vk::sim
