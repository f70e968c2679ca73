// The program's copy of the mixer's parameter table, its factory defaults and
// the change bookkeeping: which ids must be written to the mixer and which must
// be read from it.
//
// User changes go through param_set / param_set_quiet, which store the value,
// mark it for sending and spread it to stereo partners, linked channels and
// following outputs. Values from the mixer go through param_apply, which stores
// them without marking anything for sending.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/change_set.h"
#include "model/channel_model.h"
#include "model/edit_gate.h"
#include "model/link_groups.h"
#include "model/param_desc.h"
#include "model/param_vocab.h"

namespace vk {

class param_observer;
class store_listener;

class param_table {
public:
    explicit param_table(const channel_model& channels);

    // Receives change notifications; nullptr for none. Not owned.
    void set_observer(param_observer* observer) { observer_ = observer; }
    const channel_model& channels() const { return channels_; }
    // Hears every stored value by origin (the undo history); nullptr for none.
    void set_store_listener(store_listener* l) { listener_ = l; }
    // Asked before every param_set / param_set_quiet; nullptr lets all through.
    // The gate learns the mixer's lock state from set_panel_locked.
    void set_edit_gate(edit_gate* g);
    // True when the user may change the mixer now; otherwise the gate reports
    // the refusal. Writers outside param_set (undo, names, mode commands,
    // administration) ask this first.
    bool edit_allowed(edit_gate::edit_kind kind = edit_gate::edit_kind::change);
    // True while user changes are held back (asks without reporting).
    bool edits_held() const;

    // ---- user actions ----
    // One action of the user (a click, a key, a drag from press to release, a
    // run of wheel notches, a panel key): everything it stores is one undo
    // step, a refusal is reported once, and every id whose change the gate
    // refused is redrawn from the table when the action ends, after the
    // handlers that may have shown the attempted value. Nested calls join the
    // outermost action.
    void user_action_begin();
    void user_action_end();

    // ---- reading ----
    uint16_t param_get(uint16_t id) const; // 0 above 2618
    double param_value(uint16_t id) const; // value_from_raw of the id's type
    uint16_t param_default(uint16_t id) const;

    // Fills both the table and the factory defaults with `image` (param_count
    // values), marking nothing.
    void load_defaults(const std::array<uint16_t, param_count>& image);

    // ---- local changes ----
    // Stores the value and marks it for writing (write bit, pending flag, armed
    // retry). The only low-level writer for user changes.
    void param_store(uint16_t id, uint16_t raw);
    // The same for a value the program writes on its own, not the user (the
    // media player claim, outputs following the main level as the mixer has
    // them follow): not asked of the gate and never part of the undo history.
    // The one way the program's own writes bypass both.
    void param_store_own(uint16_t id, uint16_t raw);
    // Store with propagation: stereo partner, pair clean-up, notification,
    // linked channels, main follow, pair follow. Refused while the edit gate
    // is held: nothing is stored and the control showing `id` is redrawn
    // from the table (when the user action ends), so it falls back to the
    // value the table keeps.
    void param_set(uint16_t id, uint16_t raw);
    // The same without notifying `id` itself (the caller's widget shows it).
    void param_set_quiet(uint16_t id, uint16_t raw);
    // Tells the observer that `id` changed.
    void param_notify(uint16_t id);
    // The outputs grouped with the main output take its level again, as
    // after a change of it (undo and redo put levels back without spreading
    // them). Own writes.
    void main_follow_again();

    // ---- values from the mixer ----
    // Stores a value the mixer sent: no write bit, no propagation; clears the
    // id's read bit and disarms its read retry.
    void param_apply(uint16_t id, uint16_t raw);
    // Counts the meter readings the mixer sent (wrapping): a meter display
    // that saw the same count has nothing new to show.
    uint32_t meter_serial() const { return meter_serial_; }
    // While set, linked channels do not follow changes (values from the mixer
    // are being applied and the mixer links them itself).
    void set_applying_remote(bool on) { applying_remote_ = on; }
    bool applying_remote() const { return applying_remote_; }

    // ---- reading from the mixer ----
    // Asks the mixer for ids: sets the read bit and the pending flag (not for
    // meter ids while meter reads are held back) and always arms the read retry.
    void param_request(uint16_t id);
    void param_request_n(uint16_t first, int count);
    // Inclusive; nothing when last < first.
    void param_request_range(uint16_t first, uint16_t last);
    // Every id at once: sets every read bit (meters excepted while held back),
    // arms every read retry and sets reads pending. Pending writes are dropped
    // or kept as asked.
    enum class pending_writes { drop, keep };
    void param_request_every_id(pending_writes writes = pending_writes::drop);

    // Meter reads are held back while the mixer is locked or a mode recall is
    // pending; while it is locked the edit gate refuses user changes too.
    void set_panel_locked(bool on);
    bool panel_locked() const { return panel_locked_; }
    void set_recall_pending(bool on) { recall_pending_ = on; }
    bool recall_pending() const { return recall_pending_; }

    // ---- bookkeeping for the protocol engine ----
    // write_set(): local values the mixer must receive; a pair acknowledged with
    // the table's value is cleared with acknowledge(id). read_set(): ids to ask
    // for; param_apply clears them. Walk a set with next(), tick each retry byte
    // with retry_tick and clear the bit when an item is given up.
    change_set& write_set() { return writes_; }
    change_set& read_set() { return reads_; }
    const change_set& write_set() const { return writes_; }
    const change_set& read_set() const { return reads_; }

    // ---- link and membership words ----
    bool chan_link_get(int kind, int n) const;
    void chan_link_set(int kind, int n, bool on);
    bool chan_link_first(int kind, int n) const;
    bool group_member_get(int g, int s) const;
    void group_member_set(int g, int s, bool on);

    // Rebuilds the link groups from the low bytes of ids 2208 ... 2245.
    void link_groups_rebuild();
    const link_groups& groups() const { return groups_; }

    // The stereo partner that a change of `id` is copied to, or param_none.
    uint16_t stereo_partner(uint16_t id) const;

private:
    void set_bracketed(uint16_t id, uint16_t raw, bool notify_self);
    void set_with_propagation(uint16_t id, uint16_t raw, bool notify_self);
    void pair_cleanup(uint16_t id);
    void link_follow(uint16_t id);
    void main_follow(uint16_t id, uint16_t raw);
    void pair_follow(uint16_t id, uint16_t raw);
    void store_and_notify(uint16_t id, uint16_t raw);
    void store_marked(uint16_t id, uint16_t raw);
    void refused(uint16_t id);
    void set_word_bit(uint16_t id, int bit, bool on);

    const channel_model& channels_;
    param_observer* observer_ = nullptr;
    store_listener* listener_ = nullptr;
    edit_gate* gate_ = nullptr;
    std::array<uint16_t, param_count> values_{};
    std::array<uint16_t, param_count> defaults_{};
    change_set writes_;
    change_set reads_;
    link_groups groups_;
    bool applying_remote_ = false;
    bool panel_locked_ = false;
    bool recall_pending_ = false;
    int action_depth_ = 0;
    uint32_t meter_serial_ = 0;
    std::vector<uint16_t> refused_; // ids to redraw when the action ends
};

} // namespace vk
