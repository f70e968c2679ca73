// A channel strip bound to the table, the same on every page that shows
// strips (the layers and the channel pages). The strip shows what the table
// holds through the page's binding table; what the user does on it is
// written through the table's ordinary write path. One echo rule for all:
//   - a write is a user write (param_set): the edit gate may refuse it, the
//     action's undo step holds it, and the table notifies every control
//     bound to the id, the strip included, which draws the stored value;
//   - the fader alone writes quietly: its knob already stands where it was
//     dragged, and fader_write moves the navigation bar's fader;
//   - a refused write is redrawn from the table when the action ends;
//   - a change from the table redraws the strip and writes nothing back (the
//     strip's setters never report).
// MUTE, SOLO and +48V toggle the stored value, whatever the button showed.
#pragma once

#include <vector>

namespace vk {

class channel_strip;
class param_bindings;
struct page_services;

// strip_bind's channel number for the channel the bindings show.
constexpr int strip_shown_channel = -1;

// Binds the strip's fader, MUTE, SOLO and, where the kind has them, +48V and
// pan to channel n of `kind`, or with strip_shown_channel to the functions
// of the channel the bindings show (param_bindings::show_channel).
void strip_bind(param_bindings& b, channel_strip* strip, int kind, int n);

// The functions strip_bind binds for `kind`.
std::vector<int> strip_functions(int kind);

// Writes what the user did on the strip (a strip_event) to channel n of
// `kind`. False for the events that are not a write (ENTER, the name), which
// the page decides.
bool strip_handle(page_services& s, channel_strip* strip, int kind, int n, int event);

} // namespace vk
