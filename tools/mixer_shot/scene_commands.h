// The simulator commands the screenshot scenes are made of: one parameter
// set, a send level, an equaliser's bands.
#pragma once

#include <string>
#include <vector>

namespace vk {

struct band_setting {
    int hz;
    double db;
    double q;
};

// "set ID VALUE", as the simulator's console takes it.
std::string set_command(int id, int value);
// A send's raw word at `db`, taken before the fader when `pre_fader`.
int send_raw(int db, bool pre_fader);
// The set commands for channel n of `kind`'s equaliser bands, one setting a
// band in order.
void add_band_commands(std::vector<std::string>& out, int kind, int n, const band_setting* bands);

} // namespace vk
