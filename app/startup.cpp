#include "app/startup.h"

#include <QDir>

#include "model/presets_file.h"

namespace vk {

void write_factory_presets() {
    presets_file_write(QDir::tempPath().toStdString(), "preset.bin");
}

bool datacenter_wait() {
    return false;
}

bool datacenter_probe() {
    return false;
}

} // namespace vk
