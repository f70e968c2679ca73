/*
 * Turns an engine notice into a blocking toast with the notice's own text and duration; every
 * severity other than success comes out red.
 */
#include "ui/shell/notice_toast.h"

#include "ui/base/fonts.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"

namespace vk {

namespace {

constexpr int notice_font_px = 20;

} // namespace

uint16_t notice_color(notice::severity level) {
    return level == notice::severity::success ? theme::green : theme::red;
}

void notice_show(const notice& n) {
    const QFont font = font_get(notice_font_px);
    toast_show(QString::fromStdString(n.text), notice_color(n.level), n.duration_ms, &font, true);
}

} // namespace vk
