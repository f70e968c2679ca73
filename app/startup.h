// Start-up steps that reach into the model and the link.
#pragma once

namespace vk {

// Writes or verifies "preset.bin" (the factory mode images) in the system's
// temporary folder. Errors end silently.
void write_factory_presets();

// Blocking wait for the local datacenter ("-wdc"); true on success.
bool datacenter_wait();

} // namespace vk
