/*
 * Maps a source value to its drop-down entry, its label and the player command that selects it.
 * Entry and label match the whole value, while the command is chosen by the low byte.
 */
#include "pages/media/source_table.h"

#include "model/media/media_link.h"
#include "model/translation.h"

namespace vk {

int source_entry_of(int value) {
    // USB audio (9) and coaxial (10) have a label and a command but no entry, so they give -1.
    for (int i = 0; i < source_entry_count; ++i)
        if (source_entries[static_cast<size_t>(i)] == value) return i;
    return -1;
}

std::string source_label(int value) {
    switch (value) {
    case source_value::udisk:
        return tr("U盘播放");
    case source_value::record:
        return tr("录音");
    case source_value::bluetooth:
        return tr("蓝牙");
    case source_value::usb_audio:
        return tr("USB声卡");
    case source_value::coaxial:
        return tr("同轴");
    case source_value::optical:
        return tr("光纤");
    default:
        return tr("undef");
    }
}

void source_select(media_link& media, int value) {
    // For 522 the low byte is 10, the S/PDIF case, and 522 >> 8 = 2 is the input handed on.
    switch (source_code_of(value)) {
    case media_sources::udisk:
        media.media_select_udisk();
        break;
    case media_sources::record:
        media.media_select_record();
        break;
    case media_sources::bluetooth:
        media.media_select_bluetooth();
        break;
    case media_sources::usb_audio:
        media.media_select_usb_audio();
        break;
    case media_sources::spdif:
        media.media_select_spdif(spdif_input_of(value));
        break;
    default:
        break;
    }
}

} // namespace vk
