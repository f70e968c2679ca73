// The selection-and-adjust scheme of the channel pages (input, effects,
// output, dynamics): one selection group over the page's value controls
// (tiles, band tabs, a pan slider). The selected control names a parameter,
// an adjust mode and whether its value may be typed; the page says which
// through its resolver. The encoder, the "+" and "-" buttons, the drag strip
// and the keyboard step the selected parameter one notch at a time with
// param_adjust; the edit icon (and Enter) open the text entry over the value,
// and the typed text is read back with value_parse and written with param_set.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "model/param_desc.h"
#include "model/value_step.h"
#include "ui/base/radio_group.h"

namespace vk {

class adjust_column;
class param_table;

// What a selected control edits.
struct adjust_target {
    uint16_t id = param_none;
    int mode = adjust_value;
    bool entry = false; // the value may be typed
    QRect entry_area;   // the value text, in window coordinates (empty: the control)
};

class select_adjust {
public:
    static constexpr int page_step = 10; // Page Up / Page Down

    // `resolve` tells what a member edits; it is asked again when the entry
    // opens, so the area follows the layout.
    using resolver = std::function<adjust_target(QWidget* member)>;

    select_adjust(param_table& table, resolver resolve);
    select_adjust(const select_adjust&) = delete;
    select_adjust& operator=(const select_adjust&) = delete;

    // A click on `member` selects it.
    void add(QWidget* member);
    // Selects `member` as a click does (also when it is selected already).
    void choose(QWidget* member);
    // Nothing selected: no id, drag step 0, the edit icon hidden.
    void clear();
    // Runs after every selection, with the member chosen.
    void set_on_chosen(std::function<void(QWidget*)> fn) { on_chosen_ = std::move(fn); }
    // Ids for which a step goes the other way ("+" lowers the value).
    void set_reversed(std::function<bool(uint16_t id)> fn) { reversed_ = std::move(fn); }

    // The column's drag strip takes the selection's drag step; its steps and
    // button steps go to `step` (the page's encoder, which may pass them on).
    void attach(adjust_column* column, std::function<void(int delta)> step);

    // One notch of the selected parameter in the direction of `delta` (the
    // other way for a reversed id); false when nothing is selected.
    bool adjust(int delta);
    // Desktop keys (ui_key codes): Up / Down one notch, Page Up / Page Down
    // ten, Enter opens the entry where the selection allows it. False when
    // the key did nothing.
    bool key(uint32_t ui_key);
    // Opens the text entry over the selected value; false when the selection
    // allows no entry.
    bool open_entry();

    QWidget* selected() const { return group_.checked(); }
    uint16_t selected_id() const { return target_.id; }
    int mode() const { return target_.mode; }
    int drag_step() const { return drag_step_; }
    bool entry_allowed() const { return selected() != nullptr && target_.entry; }
    const radio_group& group() const { return group_; }

private:
    void chosen(QWidget* member);
    void set_drag_step(int pixels);
    void commit(uint16_t id, int mode, const char* text);

    param_table& table_;
    resolver resolve_;
    radio_group group_;
    adjust_target target_;
    int drag_step_ = 0;
    QPointer<adjust_column> column_;
    std::function<void(QWidget*)> on_chosen_;
    std::function<bool(uint16_t)> reversed_;
};

} // namespace vk
