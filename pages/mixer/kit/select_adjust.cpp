/*
 * Binds a group of selectable controls to edits of one table parameter at a time. A click or
 * choose() leads to chosen(), which asks the resolver what the member edits and keeps the answer
 * in target_. Steps from keys or the page then go through adjust(), while typed text goes from
 * open_entry() to commit(); both routes end in the table. The drag step is kept here as well as in
 * the column, so selecting and attaching may happen in either order.
 */
#include "pages/mixer/kit/select_adjust.h"

#include "model/param_table.h"
#include "model/value_limits.h"
#include "model/value_parse.h"
#include "model/value_text.h"
#include "platform/input_map.h"
#include "ui/base/edit_icon.h"
#include "ui/base/fonts.h"
#include "ui/base/text_entry.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/base/ui_tr.h"
#include "ui/widgets/adjust_column.h"
#include "ui/widgets/drag_strip.h"

namespace vk {

namespace {

constexpr uint32_t unread_toast_ms = 2000;

} // namespace

select_adjust::select_adjust(param_table& table, resolver resolve)
    : table_(table), resolve_(std::move(resolve)) {
    // The handler captures this, so the object has to stay at one address; the deleted copy
    // operations keep it there.
    group_.set_handler([this](radio_group&, QWidget* member) { chosen(member); });
}

void select_adjust::add(QWidget* member) {
    group_.add(member);
}

void select_adjust::choose(QWidget* member) {
    group_.select(member);
    if (member != nullptr) chosen(member);
}

void select_adjust::clear() {
    group_.select(nullptr);
    target_ = {};
    set_drag_step(0);
    edit_icon_detach();
}

void select_adjust::attach(adjust_column* column, std::function<void(int)> step) {
    column_ = column;
    QObject::connect(column, &adjust_column::stepped, column, std::move(step));
    // Replays the step of a selection made before the column existed.
    set_drag_step(drag_step_);
}

void select_adjust::set_drag_step(int pixels) {
    drag_step_ = pixels;
    // The QPointer is null before attach() and again once the column is destroyed; drag_step_ is
    // kept in both cases.
    if (column_ != nullptr) column_->strip()->set_step(pixels);
}

// The member's parameter, mode and drag step; the edit icon sits on it when
// its value may be typed.
void select_adjust::chosen(QWidget* member) {
    target_ = resolve_(member);
    set_drag_step(target_.id != param_none ? param_step_rate(target_.id) : 0);
    if (target_.entry && target_.id != param_none) {
        edit_icon_attach([this](QWidget*, int, uint16_t) { open_entry(); }, nullptr, false, member,
                         target_.id, static_cast<uint16_t>(target_.mode));
    } else {
        edit_icon_detach();
    }
    // Comes last, so the callback already sees the new target and drag step through the getters.
    if (on_chosen_) on_chosen_(member);
}

bool select_adjust::adjust(int delta) {
    if (selected() == nullptr || target_.id == param_none) return false;
    // Reversal sits here, so button, encoder and key steps share it: for a reversed id, +1 reaches
    // param_adjust as -1.
    if (reversed_ && reversed_(target_.id)) delta = -delta;
    param_adjust(table_, target_.id, delta, target_.mode);
    return true;
}

bool select_adjust::key(uint32_t ui_key) {
    // With the text entry open, keys neither step the value underneath nor open a second entry.
    if (text_entry_is_open()) return false;
    switch (ui_key) {
    case ui_key_up:
        return adjust(1);
    case ui_key_down:
        return adjust(-1);
    case ui_key_prev:
    case ui_key_next: {
        bool done = false;
        // Ten single notches, each passing through adjust(). The call stands left of || on
        // purpose: with done first, short-circuiting would end the stepping after one success.
        for (int i = 0; i < page_step; ++i)
            done = adjust(ui_key == ui_key_prev ? 1 : -1) || done;
        return done;
    }
    case ui_key_enter:
        return open_entry();
    default:
        return false;
    }
}

bool select_adjust::open_entry() {
    QWidget* member = selected();
    if (member == nullptr || !target_.entry || target_.id == param_none) return false;
    target_ = resolve_(member);
    const uint16_t id = target_.id;
    const std::string text = param_text_plain(table_, id);
    const QRect* area = target_.entry_area.isEmpty() ? nullptr : &target_.entry_area;
    // The callback brings its own id and mode, and commit() uses those instead of target_, so
    // selecting another control meanwhile does not redirect the write.
    text_entry_open([this](QWidget*, int key, uint8_t mode,
                           const char* typed) { commit(static_cast<uint16_t>(key), mode, typed); },
                    area, member, id, static_cast<uint16_t>(target_.mode), text.c_str());
    return true;
}

// Text that none of the id's forms reads changes nothing and says so; a
// number out of range is held to the limits by value_parse.
void select_adjust::commit(uint16_t id, int mode, const char* text) {
    // Tested before parsing because the result of value_parse is written without a further check.
    if (!value_parse_reads(text, param_type(id), mode)) {
        const QFont font = font_24();
        toast_show(ui_tr("无法识别的数值"), theme::yellow, unread_toast_ms, &font);
        return;
    }
    table_.param_set(id, static_cast<uint16_t>(value_parse(table_, text, id, mode)));
}

} // namespace vk
