#include "app/startup.h"

namespace vk {

void write_factory_presets() {}

bool datacenter_wait() {
    return false;
}

bool datacenter_probe() {
    return false;
}

} // namespace vk
