/*
 * Hands two start-up steps to the model and the link, adding only the preset's folder and name.
 */
#include "app/startup.h"

#include <QDir>

#include "link/datacenter_probe.h"
#include "model/presets_file.h"

namespace vk {

void write_factory_presets() {
    presets_file_write(QDir::tempPath().toStdString(), "preset.bin");
}

bool datacenter_wait() {
    return wait_for_datacenter();
}

} // namespace vk
