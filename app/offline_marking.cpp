/*
 * Tracks whether the values shown are still the mixer's, as a small state machine. A lost link
 * leads from online to offline, its return to reconnected, the start of a full read to resyncing,
 * and the end of that read back to online. Each change passes through enter, which sets the edit
 * gate and the badge together so that they cannot disagree. Engine steps in between update the row
 * count.
 */
#include "app/offline_marking.h"

#include <bitset>

#include "link/link_config.h"
#include "model/app_state.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "model/translation.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/shell/offline_layer.h"

namespace vk {

namespace {

constexpr uint32_t refusal_toast_ms = 2500;

QString tr_text(const char* text) {
    return QString::fromUtf8(vk::tr(text));
}

void show_refusal(edit_gate::hold why) {
    toast_show(
        tr_text(why == edit_gate::hold::locked ? "设备已锁定，修改未执行" : "设备离线，修改未执行"),
        theme::yellow, refusal_toast_ms);
}

} // namespace

// The table keeps a pointer to gate_, a member of this object, so the destructor takes it back and
// the table must outlive this object.
offline_marking::offline_marking(param_table& table, protocol_engine& engine,
                                 const app_state& state)
    : table_(table), engine_(engine), state_(state) {
    gate_.set_refusal(show_refusal);
    table_.set_edit_gate(&gate_);
}

offline_marking::~offline_marking() {
    table_.set_edit_gate(nullptr);
    offline_layer_hide();
}

void offline_marking::link_lost() {
    if (state_.link_type == link_demo) return;
    enter(phase::offline);
}

void offline_marking::link_back() {
    if (phase_ == phase::offline) enter(phase::reconnected);
}

// A read that starts while online, as after choosing a device, changes nothing. One that starts
// during a resync sets the count back to 0.
void offline_marking::full_read_started() {
    if (phase_ == phase::reconnected || phase_ == phase::resyncing) enter(phase::resyncing);
}

void offline_marking::read_complete() {
    if (phase_ != phase::resyncing) return;
    rows_read_ = param_count;
    // The full figure is sent before enter, which resets the count to 0 and sends no figure of its
    // own for online.
    emit progress(rows_read_, param_count);
    enter(phase::online);
}

void offline_marking::engine_stepped() {
    if (phase_ != phase::resyncing) return;
    // Reads given up before the table was complete: the table is still not
    // the mixer's, so it is read again rather than unmarked.
    if (!table_.read_set().pending() && !engine_.table_loaded() && state_.connected) {
        engine_.param_request_all();
        enter(phase::resyncing);
        return;
    }
    const int read = param_count - rows_still_unread();
    // Runs after each engine step, so the badge is redrawn only when the count has changed.
    if (read == rows_read_) return;
    rows_read_ = read;
    show_progress();
}

void offline_marking::forget() {
    enter(phase::online);
}

void offline_marking::enter(phase p) {
    phase_ = p;
    rows_read_ = 0;
    // Edits stay refused in reconnected and resyncing too, since the table may still hold old
    // values.
    gate_.set_offline(p != phase::online);
    switch (p) {
    case phase::online:
        offline_layer_hide();
        return;
    case phase::offline:
        offline_layer_show(tr_text("离线 — 数值可能已过时"), theme::red);
        return;
    case phase::reconnected:
    case phase::resyncing:
        show_progress();
        return;
    }
}

void offline_marking::show_progress() {
    const QString text =
        QStringLiteral("%1 %2 / %3").arg(tr_text("重新同步中")).arg(rows_read_).arg(param_count);
    offline_layer_show(text, theme::yellow);
    emit progress(rows_read_, param_count);
}

// Each set bit is a row still to be read: words 0x3 and 0x1 give 3 unread, so engine_stepped shows
// param_count - 3.
int offline_marking::rows_still_unread() const {
    int unread = 0;
    for (uint32_t word : table_.read_set().words())
        unread += static_cast<int>(std::bitset<32>(word).count());
    return unread;
}

} // namespace vk
