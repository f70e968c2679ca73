// The history of the user's own parameter changes, for undo and redo.
//
// It listens to the parameter table: everything the user stores between the
// begin and the end of a step is one step (one user action of the table: a
// click with its handler, a key, a fader drag from press to release, a link,
// a reset, a channel copy, an import). A param_set made outside any step is a
// step of its own, with its propagation. Values from the mixer or another
// client, and the program's own writes (param_store_own: the player claim,
// the outputs following the main level), are never recorded; when a value
// from elsewhere changed a parameter of a step after that step, undoing (or
// redoing) the step is refused, so that nobody else's change is overwritten.
//
// A scene recall is a step too: the table is kept as it was before the recall,
// and undoing it writes back every scene parameter that differs now.
//
// Undo and redo write through param_store, so the values go to the mixer in
// the engine's normal write batches, and notify the shown page.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/param_names.h"
#include "model/store_listener.h"
#include "model/table_diff.h"

namespace vk {

class name_slots;
class param_table;

enum class undo_status {
    done,    // the step's values were written back
    empty,   // nothing to undo or redo
    refused, // another client changed a parameter of the step since
};

struct undo_outcome {
    undo_status status = undo_status::empty;
    std::string label;              // the step undone, redone or refused
    uint16_t conflict = param_none; // the parameter someone else changed
    size_t writes = 0;              // parameters written
};

class undo_history : public store_listener {
public:
    struct limits {
        size_t steps = 256;     // steps kept; the oldest go first
        size_t changes = 65536; // recorded parameter changes over all steps
    };

    explicit undo_history(param_table& table);
    undo_history(param_table& table, limits l);
    ~undo_history() override;
    undo_history(const undo_history&) = delete;
    undo_history& operator=(const undo_history&) = delete;

    // Opens a step; nested steps join the outermost one. The step's label is
    // the first non-empty label given, or else made from its first change.
    void begin_step(std::string label = {});
    // Closes a step; an outermost step that stored nothing leaves no trace.
    void end_step();
    bool step_open() const { return depth_ > 0; }

    // A recall is about to change the table: keeps the table as it is now.
    void recall_started(std::string label);

    undo_outcome undo();
    undo_outcome redo();

    bool can_undo() const { return !done_.empty(); }
    bool can_redo() const { return !undone_.empty(); }
    const std::string& undo_label() const;
    const std::string& redo_label() const;
    size_t undo_size() const { return done_.size(); }
    size_t redo_size() const { return undone_.size(); }
    size_t recorded_changes() const { return recorded_; }
    void clear();

    // The user's channel names, for the labels of the steps made from now on.
    void set_names(const name_slots* names) { names_ = names; }
    // How the labels name channels, parameters and values.
    param_naming naming() const;

    // Called after every change of the history (a step added, undone, redone,
    // refused, dropped), so that a button can show the next label.
    void set_on_change(std::function<void()> f) { on_change_ = std::move(f); }

    // store_listener
    void local_change_begin() override { begin_step(); }
    void local_change_end() override { end_step(); }
    void local_stored(uint16_t id, uint16_t before, uint16_t after) override;
    void remote_stored(uint16_t id, uint16_t before, uint16_t after) override;

private:
    struct step {
        std::string label;
        std::vector<param_change> changes;
        std::unique_ptr<table_image> before_recall; // recall steps only
        uint64_t stamp = 0;                         // when its values were last written
    };

    void commit_open_step();
    void trim();
    size_t weight(const step& s) const;
    uint16_t conflict_of(const step& s, bool back) const;
    size_t write_values(const step& s, bool back);
    void prepare_recall_undo(step& s);
    undo_outcome move(std::deque<step>& from, std::deque<step>& to, bool back);
    void changed();

    param_table& table_;
    const name_slots* names_ = nullptr;
    limits limits_;
    std::deque<step> done_;
    std::deque<step> undone_;
    step open_;
    std::vector<int32_t> open_slot_; // index in open_.changes by id, -1 when absent
    std::vector<uint64_t> remote_stamp_;
    uint64_t clock_ = 0;
    size_t recorded_ = 0;
    int depth_ = 0;
    bool replaying_ = false;
    std::function<void()> on_change_;
};

// Keeps a step open for its lifetime: the pages wrap a user action in one.
class undo_step {
public:
    undo_step(undo_history* h, std::string label = {}) : h_(h) {
        if (h_ != nullptr) h_->begin_step(std::move(label));
    }
    ~undo_step() {
        if (h_ != nullptr) h_->end_step();
    }
    undo_step(const undo_step&) = delete;
    undo_step& operator=(const undo_step&) = delete;

private:
    undo_history* h_;
};

} // namespace vk
