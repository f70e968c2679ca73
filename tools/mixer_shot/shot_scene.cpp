/*
 * Builds one flat list of simulator commands: the base mix of the chosen scene first, then the
 * parts of a table, appended in table order. Since the list is sent from front to back, the order
 * of the table rows is also the order in which the simulator gets them.
 */
#include "tools/mixer_shot/shot_scene.h"

#include "tools/mixer_shot/admin_shots.h"
#include "tools/mixer_shot/chinfo_shots.h"
#include "tools/mixer_shot/dynamics_shots.h"
#include "tools/mixer_shot/edge_scene.h"
#include "tools/mixer_shot/efx_shots.h"
#include "tools/mixer_shot/input_shots.h"
#include "tools/mixer_shot/media_shots.h"
#include "tools/mixer_shot/mixer_scene.h"
#include "tools/mixer_shot/output_shots.h"
#include "tools/mixer_shot/settings_shots.h"

namespace vk::shot {

namespace {

struct scene_part {
    bool mix_only; // not in the edge scene
    std::vector<std::string> (*commands)(const std::string& lang);
};

// Lambdas without captures convert to plain function pointers, so functions that take no language
// fit the same column as the two that do. For the edge scene the first four rows drop out, leaving
// chinfo, settings, admin and media.
const scene_part scene_parts[] = {
    {true, [](const std::string&) { return input_scene_commands(); }},
    {true, [](const std::string&) { return efx_scene_commands(); }},
    {true, [](const std::string&) { return output_scene_commands(); }},
    {true, [](const std::string&) { return dynamics_scene_commands(); }},
    {false, [](const std::string&) { return chinfo_scene_commands(); }},
    {false, settings_scene_commands},
    {false, admin_scene_commands},
    {false, [](const std::string&) { return media_scene_commands(); }},
};

} // namespace

std::vector<std::string> shot_scene_commands(scene which, const std::string& lang) {
    const bool edges = which == scene::edges;
    std::vector<std::string> commands = edges ? edge_scene_commands() : mixer_scene_commands();
    for (const scene_part& part : scene_parts) {
        if (part.mix_only && edges) continue;
        for (const std::string& c : part.commands(lang))
            commands.push_back(c);
    }
    return commands;
}

} // namespace vk::shot
