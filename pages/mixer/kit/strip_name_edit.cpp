/*
 * Shows a strip's name in a fitting style and lets the user rename the channel in place. Both the
 * mixer's names and the user's edits end in strip_show_name(), so font, padding and wrapping are
 * chosen afresh for each text. An edit goes to the engine first and is then read back for display.
 */
#include "pages/mixer/kit/strip_name_edit.h"

#include <QPointer>

#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/label_helpers.h"
#include "ui/base/text_entry.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/channel_strip.h"

namespace vk {

namespace {

constexpr int two_line_pad = 2;
constexpr int one_line_pad = 8;
constexpr int name_key = -1; // the text keyboard, not a parameter

} // namespace

void strip_show_name(channel_strip* strip, const QString& text) {
    QLabel* name = strip->name_label();
    const bool two_lines = text_has_newline(text.toUtf8().constData());
    name->setFont(two_lines ? font_16() : font_22());
    // A long name wraps inside the strip instead of widening it.
    name->setWordWrap(true);
    box(name).pad(two_lines ? two_line_pad : one_line_pad);
    strip->set_name(text);
}

void strip_show_channel_name(page_services& s, channel_strip* strip, int kind, int n,
                             const char* text) {
    // Null and empty text are treated alike, and the pointer is tested before it is read.
    const std::string name = text != nullptr && *text != '\0'
                                 ? std::string(text)
                                 : s.table.channels().chan_name(kind, n);
    strip_show_name(strip, QString::fromStdString(name));
}

void strip_edit_name(page_services& s, channel_strip* strip, int kind, int n) {
    QLabel* name = strip->name_label();
    const std::string shown = name->text().toStdString();
    // The strip may be destroyed while the entry is open. The name is still stored then, and only
    // the redraw is skipped; s is held by reference and must outlive the entry.
    QPointer<channel_strip> target(strip);
    text_entry_open(
        [&s, target, kind, n](QWidget*, int, uint8_t, const char* text) {
            const std::string typed(text);
            const std::string stored =
                typed.empty() ? s.table.channels().chan_name(kind, n) : typed;
            s.engine.chan_name_set(chan_strip(kind, n), stored);
            // Shows the name as strip_display_name() gives it after the store, not the typed text,
            // so the label follows what was kept.
            if (target != nullptr)
                strip_show_name(target, QString::fromStdString(strip_display_name(s, kind, n)));
        },
        nullptr, name, name_key, text_entry_outside_commits | text_entry_deliver_empty,
        shown.c_str());
}

} // namespace vk
