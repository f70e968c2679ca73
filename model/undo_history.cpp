#include "model/undo_history.h"

#include <algorithm>

#include "model/param_names.h"
#include "model/param_table.h"
#include "model/param_vocab.h"

namespace vk {

namespace {

const std::string no_label;

// The change that names a step: a link or follow switch rather than the
// channel values it made follow, else the first change.
const param_change& headline(const std::vector<param_change>& changes) {
    for (const param_change& c : changes)
        if (c.id == id_input_links || c.id == id_output_links || c.id == id_main_follow) return c;
    return changes.front();
}

} // namespace

undo_history::undo_history(param_table& table) : undo_history(table, limits{}) {}

undo_history::undo_history(param_table& table, limits l)
    : table_(table), limits_(l), open_slot_(param_count, -1), remote_stamp_(param_count, 0) {
    table_.set_store_listener(this);
}

undo_history::~undo_history() {
    table_.set_store_listener(nullptr);
}

void undo_history::begin_step(std::string label) {
    if (open_.label.empty()) open_.label = std::move(label);
    ++depth_;
}

void undo_history::end_step() {
    if (depth_ == 0) return;
    if (--depth_ == 0) commit_open_step();
}

void undo_history::commit_open_step() {
    for (const param_change& c : open_.changes)
        open_slot_[c.id] = -1;
    // A step whose values all came back to where they were changes nothing.
    std::vector<param_change>& ch = open_.changes;
    ch.erase(std::remove_if(ch.begin(), ch.end(),
                            [](const param_change& c) { return c.before == c.after; }),
             ch.end());
    if (open_.changes.empty()) {
        open_ = step{};
        return;
    }
    if (open_.label.empty()) open_.label = naming().step_text(headline(open_.changes));
    open_.stamp = ++clock_;
    recorded_ += open_.changes.size();
    done_.push_back(std::move(open_));
    open_ = step{};
    for (const step& s : undone_)
        recorded_ -= weight(s);
    undone_.clear();
    trim();
    changed();
}

void undo_history::local_stored(uint16_t id, uint16_t before, uint16_t after) {
    if (replaying_ || id > param_last_id) return;
    const bool alone = depth_ == 0;
    if (alone) begin_step();
    int32_t& slot = open_slot_[id];
    if (slot < 0) {
        slot = static_cast<int32_t>(open_.changes.size());
        open_.changes.push_back({id, before, after});
    } else {
        open_.changes[static_cast<size_t>(slot)].after = after;
    }
    if (alone) end_step();
}

void undo_history::remote_stored(uint16_t id, uint16_t before, uint16_t after) {
    if (id <= param_last_id && before != after) remote_stamp_[id] = ++clock_;
}

void undo_history::recall_started(std::string label) {
    step s;
    s.label = std::move(label);
    s.before_recall = std::make_unique<table_image>(table_snapshot(table_));
    s.stamp = ++clock_;
    done_.push_back(std::move(s));
    recorded_ += weight(done_.back());
    for (const step& u : undone_)
        recorded_ -= weight(u);
    undone_.clear();
    trim();
    changed();
}

size_t undo_history::weight(const step& s) const {
    return s.before_recall ? param_count : s.changes.size();
}

void undo_history::trim() {
    while (done_.size() > 1 && (done_.size() > limits_.steps || recorded_ > limits_.changes)) {
        recorded_ -= weight(done_.front());
        done_.pop_front();
    }
}

// Someone else changed a parameter of the step after its values were written,
// and it no longer holds the step's value.
uint16_t undo_history::conflict_of(const step& s, bool back) const {
    for (const param_change& c : s.changes) {
        const uint16_t expected = back ? c.after : c.before;
        if (remote_stamp_[c.id] > s.stamp && table_.param_get(c.id) != expected) return c.id;
    }
    return param_none;
}

// A recall's changes are what differs between the kept table and the table
// now; they are worked out when it is undone, after the mixer's values came in.
void undo_history::prepare_recall_undo(step& s) {
    if (s.before_recall) s.changes = table_diff(*s.before_recall, table_snapshot(table_));
}

// The grouped outputs are not part of a user's step (the mixer has them
// follow the main level): when the main level comes back they follow it
// again. A recall's step holds the whole table as it was, grouped outputs
// included.
size_t undo_history::write_values(const step& s, bool back) {
    replaying_ = true;
    bool main_level = false;
    for (const param_change& c : s.changes) {
        table_.param_store(c.id, back ? c.before : c.after);
        main_level = main_level || c.id == id_main_level;
    }
    for (const param_change& c : s.changes)
        table_.param_notify(c.id);
    if (main_level && !s.before_recall) table_.main_follow_again();
    replaying_ = false;
    return s.changes.size();
}

undo_outcome undo_history::move(std::deque<step>& from, std::deque<step>& to, bool back) {
    undo_outcome out;
    // Not in the middle of an action that has already changed something (a
    // drag still held); an action that has not, such as the undo key itself,
    // may undo.
    if (from.empty() || !open_.changes.empty()) return out;
    step& s = from.back();
    out.label = s.label;
    if (back) prepare_recall_undo(s);
    if (!back || !s.before_recall) out.conflict = conflict_of(s, back);
    if (out.conflict != param_none) {
        // The step cannot come back without overwriting someone else: it
        // leaves the history, so that the next undo reaches the older steps.
        out.status = undo_status::refused;
        recorded_ -= weight(s);
        from.pop_back();
        changed();
        return out;
    }
    out.writes = write_values(s, back);
    out.status = undo_status::done;
    s.stamp = ++clock_;
    to.push_back(std::move(s));
    from.pop_back();
    changed();
    return out;
}

undo_outcome undo_history::undo() {
    return move(done_, undone_, true);
}

undo_outcome undo_history::redo() {
    return move(undone_, done_, false);
}

const std::string& undo_history::undo_label() const {
    return done_.empty() ? no_label : done_.back().label;
}

const std::string& undo_history::redo_label() const {
    return undone_.empty() ? no_label : undone_.back().label;
}

void undo_history::clear() {
    done_.clear();
    undone_.clear();
    recorded_ = 0;
    changed();
}

param_naming undo_history::naming() const {
    return param_naming(table_.channels(), names_);
}

void undo_history::changed() {
    if (on_change_) on_change_();
}

} // namespace vk
