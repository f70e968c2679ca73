// The commands of vkm50ctl, each made from its arguments (the words after the
// command word). A maker returns null and sets `error` for bad arguments.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/ctl/ctl_command.h"

namespace vk::ctl {

using command_args = std::vector<std::string>;
using command_maker = std::unique_ptr<ctl_command> (*)(const command_args&, std::string& error);

std::unique_ptr<ctl_command> make_get(const command_args& args, std::string& error);
std::unique_ptr<ctl_command> make_set(const command_args& args, std::string& error);
std::unique_ptr<ctl_command> make_dump(const command_args& args, std::string& error);
std::unique_ptr<ctl_command> make_watch(const command_args& args, std::string& error);
std::unique_ptr<ctl_command> make_recall(const command_args& args, std::string& error);
std::unique_ptr<ctl_command> make_save(const command_args& args, std::string& error);
std::unique_ptr<ctl_command> make_names(const command_args& args, std::string& error);
std::unique_ptr<ctl_command> make_name(const command_args& args, std::string& error);
std::unique_ptr<ctl_command> make_kv(const command_args& args, std::string& error);
std::unique_ptr<ctl_command> make_scene(const command_args& args, std::string& error);
std::unique_ptr<ctl_command> make_media(const command_args& args, std::string& error);
std::unique_ptr<ctl_command> make_discover(const command_args& args, std::string& error);

// Argument readers: false (and `error` set) when the text is not one.
bool read_param_id(const std::string& text, uint16_t& id, std::string& error);
bool read_mode_number(const std::string& text, int& mode, std::string& error);

} // namespace vk::ctl
