// The "--name VALUE" step shared by the command-line tools: looks args[i] up
// in a table of setters, hands it the next argument and moves i past it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vk::tools {

// False, with the reason in `error`, for an unknown option or a bad or
// missing value.
template <class Table, class Options>
bool take_valued_option(const Table& table, const std::vector<std::string>& args, size_t& i,
                        Options& options, std::string& error) {
    const std::string& arg = args[i];
    const auto opt = table.find(arg);
    if (opt == table.end()) {
        error = "unknown option '" + arg + "'";
        return false;
    }
    if (i + 1 >= args.size() || !opt->second(options, args[i + 1])) {
        error = "bad or missing value for " + arg;
        return false;
    }
    ++i;
    return true;
}

} // namespace vk::tools
