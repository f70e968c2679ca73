/*
 * Splits a command line into words, finds the handler by the first word in one map and returns the
 * handler's answer. The constructor fills that map group by group, and a later add() under the
 * same name replaces the earlier entry. Handlers check their own arguments with arg_number() and
 * arg_switch().
 */
#include "tools/sim/control_commands.h"

#include <sstream>

#include "tools/sim/control_args.h"
#include "tools/sim/sim_options.h"

namespace vk::sim {

// Skips n words and the one space after the nth. For "chname 3  Lead Vox" and n = 2 the search
// stops at index 8, and the result is " Lead Vox" with its second space kept. The result is empty
// when the text ends with word n.
std::string command_line::rest_after(size_t n) const {
    size_t at = 0;
    for (size_t w = 0; w < n; ++w) {
        at = text.find_first_not_of(' ', at);
        at = text.find(' ', at);
        if (at == std::string::npos) return {};
    }
    return text.substr(at + 1);
}

bool arg_number(const command_line& line, size_t i, long min, long max, long& out) {
    return i < line.words.size() && parse_number(line.words[i], out) && out >= min && out <= max;
}

bool arg_switch(const command_line& line, size_t i, bool& on) {
    if (i >= line.words.size()) return false;
    on = line.words[i] == "on";
    return on || line.words[i] == "off";
}

control_commands::control_commands(sim_parts parts) : p_(parts) {
    add("help", "help", [this](const command_line&) {
        std::string out = "ok";
        for (const auto& [name, e] : commands_)
            out += std::string(" | ") + e.usage;
        return out;
    });
    add("quit", "quit", [this](const command_line&) {
        quit_ = true;
        return std::string(reply_ok);
    });
    add_table_commands();
    add_name_commands();
    add_panel_commands();
    add_fault_commands();
    add_media_commands();
    add_status_commands();
}

void control_commands::add(const std::string& name, const char* usage, handler run) {
    commands_[name] = entry{usage, std::move(run)};
}

std::string control_commands::execute(const std::string& text) {
    command_line line;
    line.text = text;
    if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    std::istringstream words(line.text);
    for (std::string w; words >> w;)
        line.words.push_back(w);
    if (line.words.empty()) return error_reply("empty command");
    const auto it = commands_.find(line.words[0]);
    if (it == commands_.end()) return error_reply("unknown command '" + line.words[0] + "'");
    return it->second.run(line);
}

} // namespace vk::sim
