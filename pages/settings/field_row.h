// A captioned field of the network page and of the password dialogs: a row
// holding a white caption of a fixed width and a field that takes the rest.
#pragma once

#include "ui/widgets/text_field.h"

namespace vk {

struct field_row_look {
    int caption_width;
    int pad; // around the row
    int gap; // between caption and field
};

// The network page's rows: 100% wide, padding 4, gap 8, captions 160 wide.
constexpr field_row_look network_row{160, 4, 8};

// Adds the row to `parent` (a flex column) and returns its field.
text_field* field_row_add(QWidget* parent, const char* caption, const field_row_look& look,
                          text_field::kind kind = text_field::kind::plain);

} // namespace vk
