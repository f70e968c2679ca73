// get, set, dump and watch: parameter reads, writes and pushed changes.
#include <QTimer>
#include <map>
#include <set>
#include <vector>

#include "model/frame_command.h"
#include "model/param_table.h"
#include "model/rx_frame.h"
#include "model/supervisor.h"
#include "tools/ctl/ctl_commands.h"
#include "tools/ctl/ctl_options.h"
#include "tools/ctl/ctl_session.h"

namespace vk::ctl {

namespace {

constexpr int keepalive_ms = 1000;

// Both numbers come out in decimal, so id 12 with value 300 becomes 12,300.
std::string pair_line(uint16_t id, uint16_t value) {
    return std::to_string(id) + "," + std::to_string(value);
}

// Marks the ids of the (id, value) pairs of a command-6 frame as answered.
void mark_answered(const rx_frame& frame, std::vector<bool>& answered) {
    if (frame.command() != cmd_values) return;
    // The vector needs an entry for every id up to param_last_id; higher ids in a frame are
    // skipped, not indexed.
    for (size_t i = 0; i < frame.pair_count(); ++i)
        if (frame.pair_id(i) <= param_last_id) answered[frame.pair_id(i)] = true;
}

// Prints all the given ids or none: start() requests them, on_frame() ticks off the answers, and
// after_step() waits until every id is answered or one is given up.
class get_command : public ctl_command {
public:
    explicit get_command(std::vector<uint16_t> ids) : ids_(std::move(ids)) {}

    void start(ctl_session& s) override {
        for (uint16_t id : ids_)
            s.host()->table().param_request(id);
        s.host()->engine_wake();
    }
    void on_frame(ctl_session&, const rx_frame& frame) override { mark_answered(frame, answered_); }
    void after_step(ctl_session& s) override {
        const param_table& table = s.host()->table();
        for (uint16_t id : ids_) {
            if (answered_[id]) continue;
            // Unanswered and gone from the read set means the attempts are used up. While the id
            // is still in the set, the run just waits for the next step.
            if (!table.read_set().test(id))
                s.fail(exit_timeout,
                       "no answer for id " + std::to_string(id) + " after 4 attempts");
            return;
        }
        // Reached only with every id answered. The lines follow the argument order, and get 5 3 5
        // prints id 5 twice.
        for (uint16_t id : ids_)
            s.print(pair_line(id, table.param_get(id)));
        s.finish(exit_ok);
    }

private:
    std::vector<uint16_t> ids_;
    std::vector<bool> answered_ = std::vector<bool>(param_count, false);
};

// Stores the values in the table, then judges each write by the value that comes back in a
// cmd_write frame. The verdict waits until no unacknowledged id is left in the write set.
class set_command : public ctl_command {
public:
    struct write {
        uint16_t id;
        uint16_t value;
    };
    explicit set_command(std::vector<write> writes) : writes_(std::move(writes)) {}

    void start(ctl_session& s) override {
        for (const write& w : writes_)
            s.host()->table().param_store(w.id, w.value);
    }
    void on_frame(ctl_session& s, const rx_frame& frame) override {
        if (frame.command() != cmd_write || frame.size() < 9) return;
        for (size_t i = 0; i < frame.pair_count(); ++i) {
            const uint16_t id = frame.pair_id(i);
            if (id > param_last_id) continue;
            // Kept even when it differs from the wanted value, so the failure text can name it; a
            // later answer replaces it.
            answers_[id] = frame.pair_value(i);
            // The wanted value is read from the table, not from writes_. Once in acked_, an id
            // stays acknowledged whatever a later frame says.
            if (frame.pair_value(i) == s.host()->table().param_get(id)) acked_.insert(id);
        }
    }
    void after_step(ctl_session& s) override {
        const param_table& table = s.host()->table();
        std::string refused;
        for (const write& w : writes_) {
            if (acked_.count(w.id) != 0) continue;
            if (table.write_set().test(w.id)) return; // still being tried
            refused += refused.empty() ? "" : ", ";
            refused += std::to_string(w.id);
            // With id 12 answered as 300 and id 40 silent, the text reads 12 (the mixer keeps
            // 300), 40.
            if (const auto a = answers_.find(w.id); a != answers_.end())
                refused += " (the mixer keeps " + std::to_string(a->second) + ")";
        }
        if (refused.empty())
            s.finish(exit_ok);
        else
            s.fail(exit_failed, "not acknowledged after 4 attempts: " + refused);
    }

private:
    std::vector<write> writes_;
    std::set<uint16_t> acked_;
    std::map<uint16_t, uint16_t> answers_;
};

// Requests the whole table, prints it once the read set is empty, and normally holds back the exit
// status until the engine's finish event.
class dump_command : public ctl_command {
public:
    void start(ctl_session& s) override {
        // Connected before the request, so the event cannot fire unheard. The handler only sets a
        // flag; after_step() ends the run.
        read_done_ =
            s.host()->engine().events().read_finished.connect([this] { read_finished_ = true; });
        s.host()->engine().param_request_all();
        s.host()->engine_wake();
    }
    void on_frame(ctl_session&, const rx_frame& frame) override { mark_answered(frame, answered_); }
    void after_step(ctl_session& s) override {
        engine_host& host = *s.host();
        if (read_finished_) {
            report(s);
            return;
        }
        // While the run waits for the event, printed_ keeps later steps from printing the table
        // and counting missing_ a second time.
        if (printed_ || host.table().read_set().pending()) return;
        print_table(s);
        // The engine reports "read finished!" in its next step, once id 2618
        // has come; without it the read cannot finish.
        if (!host.engine().table_loaded()) report(s);
    }

private:
    // Unlike get, a dump with gaps still prints each answered id; the others only raise missing_,
    // which makes report() fail the run.
    void print_table(ctl_session& s) {
        printed_ = true;
        for (uint16_t id = 0; id <= param_last_id; ++id) {
            if (answered_[id])
                s.print(pair_line(id, s.host()->table().param_get(id)));
            else
                ++missing_;
        }
    }
    void report(ctl_session& s) {
        if (missing_ == 0)
            s.finish(exit_ok);
        else
            s.fail(exit_timeout,
                   "no answer for " + std::to_string(missing_) + " ids after 4 attempts");
    }

    std::vector<bool> answered_ = std::vector<bool>(param_count, false);
    bool printed_ = false;
    // Set with the engine's "read finished!".
    bool read_finished_ = false;
    scoped_connection read_done_;
    int missing_ = 0;
};

// Prints pushed changes until a time limit or an interrupt, and both count as success.
class watch_command : public ctl_command {
public:
    int default_timeout() const override { return 0; }
    void start(ctl_session& s) override {
        // The mixer forgets a client that stays silent; ask for one id now and then.
        keepalive_.setInterval(keepalive_ms);
        // The lambda holds s by reference, so the session has to outlive the running timer. The
        // first request goes out after 1000 ms, not at once.
        QObject::connect(&keepalive_, &QTimer::timeout,
                         [&s] { s.host()->table().param_request(poll_presence_id); });
        keepalive_.start();
    }
    void param_changed(uint16_t id, uint16_t value, bool pushed) override {
        if (pushed) session_->print(pair_line(id, value));
    }
    void on_timeout(ctl_session& s) override { s.finish(exit_ok); }
    void on_interrupt(ctl_session& s) override { s.finish(exit_ok); }

private:
    QTimer keepalive_;
};

// Splits at the first equals sign: 12=0x10 gives id 12 and value 16, while 5=1=2 passes 1=2 on as
// the value text. On failure w may already hold the id, so the caller must drop it.
bool read_write(const std::string& text, set_command::write& w, std::string& error) {
    const size_t eq = text.find('=');
    long value = 0;
    if (eq == std::string::npos) {
        error = "expected ID=VALUE, got '" + text + "'";
        return false;
    }
    if (!read_param_id(text.substr(0, eq), w.id, error)) return false;
    if (!parse_number(text.substr(eq + 1), 0, 0xFFFF, value)) {
        error = "bad value in '" + text + "' (0 ... 65535 or 0x0 ... 0xFFFF)";
        return false;
    }
    w.value = static_cast<uint16_t>(value);
    return true;
}

bool no_arguments(const command_args& args, const char* name, std::string& error) {
    if (args.empty()) return true;
    error = std::string(name) + " takes no arguments";
    return false;
}

} // namespace

std::unique_ptr<ctl_command> make_get(const command_args& args, std::string& error) {
    if (args.empty()) {
        error = "usage: get ID...";
        return nullptr;
    }
    std::vector<uint16_t> ids(args.size());
    for (size_t i = 0; i < args.size(); ++i)
        if (!read_param_id(args[i], ids[i], error)) return nullptr;
    return std::make_unique<get_command>(std::move(ids));
}

std::unique_ptr<ctl_command> make_set(const command_args& args, std::string& error) {
    if (args.empty()) {
        error = "usage: set ID=VALUE...";
        return nullptr;
    }
    // Sized up front so that each argument fills its own slot. One bad pair discards them all, and
    // nothing is stored from a half-valid command line.
    std::vector<set_command::write> writes(args.size());
    for (size_t i = 0; i < args.size(); ++i)
        if (!read_write(args[i], writes[i], error)) return nullptr;
    return std::make_unique<set_command>(std::move(writes));
}

std::unique_ptr<ctl_command> make_dump(const command_args& args, std::string& error) {
    if (!no_arguments(args, "dump", error)) return nullptr;
    return std::make_unique<dump_command>();
}

std::unique_ptr<ctl_command> make_watch(const command_args& args, std::string& error) {
    if (!no_arguments(args, "watch", error)) return nullptr;
    return std::make_unique<watch_command>();
}

} // namespace vk::ctl
