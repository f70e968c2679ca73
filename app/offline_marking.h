// The offline marking of the running program.
//
// When the watchdog declares the link lost the values shown are no longer
// the mixer's: every page is dimmed under one badge and the user's changes
// are refused with a message (the edit gate of the parameter table, which
// also refuses them, with its own message, while the mixer is locked). When the
// mixer is heard again the supervisor reads the whole table; the badge shows
// how many rows have arrived, and the marking is dropped only when that read
// is complete. The demo link, which has no mixer, is never offline; closing
// the link from the device list is the user's own choice and is not marked.
#pragma once

#include <QObject>

#include "model/edit_gate.h"

namespace vk {

class param_table;
class protocol_engine;
struct app_state;

class offline_marking : public QObject {
    Q_OBJECT
public:
    enum class phase {
        online,      // nothing shown, edits allowed
        offline,     // the link is lost
        reconnected, // heard again; the full read has not started yet
        resyncing,   // the full read runs
    };

    offline_marking(param_table& table, protocol_engine& engine, const app_state& state);
    ~offline_marking() override;

    // What the supervisor and the engine report.
    void link_lost();
    void link_back();
    void full_read_started();
    void read_complete();
    // After every engine step: the resync's progress.
    void engine_stepped();
    // The user closed the link (the device list opened): no marking.
    void forget();

    phase current() const { return phase_; }
    // Rows of the table read since the resync started.
    int rows_read() const { return rows_read_; }
    edit_gate& gate() { return gate_; }

signals:
    // The resync's figure changed (read of total rows).
    void progress(int read, int total);

private:
    void enter(phase p);
    void show_progress();
    int rows_still_unread() const;

    param_table& table_;
    protocol_engine& engine_;
    const app_state& state_;
    edit_gate gate_;
    phase phase_ = phase::online;
    int rows_read_ = 0;
};

} // namespace vk
