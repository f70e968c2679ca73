// The name of the strip on a channel page (input, effects, output): shown in
// the font its text needs, and renamed with the text entry laid over it. A
// confirmed name becomes the channel's custom name (its 32-byte slot, cut on
// a character boundary) and is sent to the mixer.
#pragma once

#include <QString>

namespace vk {

class channel_strip;
struct page_services;

// A name holding a line break in the 16-pixel font with 2 px padding, any
// other name in the 22-pixel font with 8 px padding; a name wider than the
// strip wraps.
void strip_show_name(channel_strip* strip, const QString& text);

// Shows a name the mixer sent for channel (kind, n): `text`, or the
// channel's own name when it is empty.
void strip_show_channel_name(page_services& s, channel_strip* strip, int kind, int n,
                             const char* text);

// Opens the text entry over the strip's name with the name shown; a click
// outside commits and an empty text is delivered. On confirmation the text,
// or the channel's own name when it is empty, is stored, sent and shown.
void strip_edit_name(page_services& s, channel_strip* strip, int kind, int n);

} // namespace vk
