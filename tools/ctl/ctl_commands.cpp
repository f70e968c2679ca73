/*
 * Turns the command word into a command object through a fixed table of makers, and reads
 * parameter ids and mode numbers for those makers. Arguments are checked while the command is
 * being made, so main can report a bad one through `error` before any session or link exists.
 */
#include "tools/ctl/ctl_commands.h"

#include <map>

#include "model/param_desc.h"
#include "tools/ctl/ctl_options.h"

namespace vk::ctl {

namespace {

const std::map<std::string, command_maker>& makers() {
    // Built on the first call and then kept, so the find() and end() in make_command refer to the
    // same map.
    static const std::map<std::string, command_maker> table = {
        {"discover", make_discover}, {"get", make_get},
        {"set", make_set},           {"dump", make_dump},
        {"watch", make_watch},       {"recall", make_recall},
        {"save", make_save},         {"names", make_names},
        {"name", make_name},         {"kv", make_kv},
        {"scene", make_scene},       {"media", make_media},
    };
    return table;
}

} // namespace

std::unique_ptr<ctl_command> make_command(const std::vector<std::string>& words,
                                          std::string& error) {
    if (words.empty()) {
        error = "no command given";
        return nullptr;
    }
    const auto maker = makers().find(words[0]);
    if (maker == makers().end()) {
        error = "unknown command '" + words[0] + "'";
        return nullptr;
    }
    // words is not empty here, so a lone command word gives an empty argument list.
    return maker->second(command_args(words.begin() + 1, words.end()), error);
}

bool read_param_id(const std::string& text, uint16_t& id, std::string& error) {
    long n = 0;
    if (!parse_number(text, 0, param_last_id, n)) {
        error = "bad parameter id '" + text + "' (0 ... " + std::to_string(param_last_id) + ")";
        return false;
    }
    // The range was checked while the number was still a long; on failure `id` keeps its old
    // value.
    id = static_cast<uint16_t>(n);
    return true;
}

bool read_mode_number(const std::string& text, int& mode, std::string& error) {
    long n = 0;
    if (!parse_number(text, 1, 16, n)) {
        error = "bad mode number '" + text + "' (1 ... 16)";
        return false;
    }
    mode = static_cast<int>(n);
    return true;
}

} // namespace vk::ctl
