#include "tools/mixer_shot/shot_file.h"

#include <QImage>
#include <cstdio>

#include "tools/mixer_session/mixer_session.h"

namespace vk::shot {

bool save_shot(mixer_session& session, const std::string& path) {
    if (!session.grab().save(QString::fromStdString(path), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("written: %s\n", path.c_str());
    return true;
}

} // namespace vk::shot
