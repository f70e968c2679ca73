// Taking the pictures of vkm50-mixer-shot: the simulator's set-up, the mix it
// is given, and every page, overlay and dialog reached in turn. The
// translation walk of the tests takes the same way through the program.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

namespace vk {
class mixer_session;
}

namespace vk::shot {

struct run_options {
    std::string dir = ".";
    std::string lang = "en";
    std::string pages = "all";
    std::string scene = "mix";
};

// The simulator's command-line arguments for the pictures.
QStringList sim_arguments();
// The simulator commands that set up the mix, in the order they are sent.
std::vector<std::string> scene_commands(const run_options& o);
// Whether `name` is a -pages choice, and the choices for the usage line.
bool page_set_known(const std::string& name);
std::string page_set_usage();
// Takes the chosen pictures in order; false when one could not be taken.
bool take_shots(mixer_session& session, const run_options& o);

} // namespace vk::shot
