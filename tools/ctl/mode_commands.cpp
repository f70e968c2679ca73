// recall, save, names and name: stored modes and the mode and channel names.
#include <array>

#include "model/frame_command.h"
#include "model/name_slots.h"
#include "model/rx_frame.h"
#include "tools/ctl/ctl_commands.h"
#include "tools/ctl/ctl_options.h"
#include "tools/ctl/ctl_session.h"

namespace vk::ctl {

namespace {

// A mode recall or save: done when the mixer acknowledges, failed when the
// engine gives up after its three attempts.
class mode_command_run : public ctl_command {
public:
    mode_command_run(int mode, bool save) : mode_(mode), save_(save) {}

    // Three attempts two seconds apart, and the wait for the last answer.
    int default_timeout() const override { return 8000; }
    // Only places the request; the outcome is read from the engine in after_step.
    void start(ctl_session& s) override {
        protocol_engine& engine = s.host()->engine();
        if (save_)
            engine.mode_save(mode_);
        else
            engine.mode_recall(mode_);
        s.host()->engine_wake();
    }
    void after_step(ctl_session& s) override {
        protocol_engine& engine = s.host()->engine();
        mode_command& command = save_ ? engine.save() : engine.recall();
        // done() is tested first, because nothing pending means failure only when the command is
        // not done.
        if (command.done()) {
            s.finish(exit_ok);
        } else if (command.pending() == 0) {
            s.fail(exit_failed, std::string(save_ ? "save to" : "recall of") + " mode " +
                                    std::to_string(mode_) + " not acknowledged");
        }
    }

private:
    int mode_;
    bool save_;
};

// Reads every mode name and every channel name.
class names_command : public ctl_command {
public:
    // Asks for both sets at once. The answers arrive through mode_name and channel_name, and
    // after_step decides when the run is over.
    void start(ctl_session& s) override {
        s.host()->engine().request_mode_names();
        s.host()->engine().request_chan_names();
    }
    // Only notes that the name came; its text is taken from the model when the lines are printed.
    // Modes count from 1 and the array from 0, so mode 1 sets modes_[0].
    void mode_name(int mode, const std::string&) override {
        if (mode >= 1 && mode <= mode_name_slots) modes_[mode - 1] = true;
    }
    void channel_name(int slot, const std::string&) override {
        // Channel slots already count from 0 and need no shift.
        if (slot >= 0 && slot < chan_name_slots) channels_[slot] = true;
    }
    void after_step(ctl_session& s) override {
        const name_sync& sync = s.host()->engine().names();
        // While either set of reads still has entries, names are outstanding. Once both are empty,
        // a name without its flag will not come any more.
        if (!sync.mode_reads().empty() || !sync.chan_reads().empty()) return;
        const name_slots& names = s.host()->names();
        int missing = 0;
        for (int m = 1; m <= mode_name_slots; ++m) {
            // Names that came are printed even when others are missing. With three unanswered, the
            // remaining lines still appear, then the run fails with "no answer for 3 names" and
            // status 3.
            if (modes_[m - 1])
                s.print("mode," + std::to_string(m) + "," + names.mode_name_text(m));
            else
                ++missing;
        }
        for (int c = 0; c < chan_name_slots; ++c) {
            if (channels_[c])
                s.print("channel," + std::to_string(c) + "," + names.chan_custom_name(c));
            else
                ++missing;
        }
        if (missing == 0)
            s.finish(exit_ok);
        else
            s.fail(exit_timeout, "no answer for " + std::to_string(missing) + " names");
    }

private:
    // The flags, and not the texts, tell whether a name was answered, so an empty name still
    // counts as received.
    std::array<bool, mode_name_slots> modes_{};
    std::array<bool, chan_name_slots> channels_{};
};

// Renames one mode or one channel-name slot.
class name_command : public ctl_command {
public:
    // `number` counts as the user types it: from 1 for a mode, from 0 for a channel slot.
    name_command(bool mode, int number, std::string text)
        : mode_(mode), number_(number), text_(std::move(text)) {}

    void start(ctl_session& s) override {
        protocol_engine& engine = s.host()->engine();
        if (mode_)
            engine.mode_name_set(number_, text_);
        else
            engine.chan_name_set(number_, text_);
    }
    // Remembers the acknowledgement but does not end the run; after_step does that once the engine
    // has dropped the write. The number in the frame must match, so an acknowledgement for another
    // name does not count.
    void on_frame(ctl_session&, const rx_frame& frame) override {
        const uint8_t ack = mode_ ? cmd_mode_name_write : cmd_chan_name_write;
        if (frame.command() == ack && frame.has(3) && frame.byte(3) == number_) acked_ = true;
    }
    void after_step(ctl_session& s) override {
        const name_sync& sync = s.host()->engine().names();
        // The write sets count from 0 for both kinds: mode 5 is bit 4, channel slot 5 is bit 5.
        const int slot = mode_ ? number_ - 1 : number_;
        // A set bit means the write is still under way. When it is clear, only acked_ tells
        // success from the engine having given up.
        if ((mode_ ? sync.mode_writes() : sync.chan_writes()).test(slot)) return;
        if (acked_)
            s.finish(exit_ok);
        else
            s.fail(exit_failed, "name not acknowledged after 4 attempts");
    }

private:
    bool mode_;
    int number_;
    std::string text_;
    bool acked_ = false;
};

// Shared by recall and save, which take the same single argument; `save` picks the usage text and
// the operation.
std::unique_ptr<ctl_command> make_mode_command(const command_args& args, bool save,
                                               std::string& error) {
    int mode = 0;
    if (args.size() != 1) {
        error = save ? "usage: save N" : "usage: recall N";
        return nullptr;
    }
    // read_mode_number has already set `error`.
    if (!read_mode_number(args[0], mode, error)) return nullptr;
    return std::make_unique<mode_command_run>(mode, save);
}

} // namespace

std::unique_ptr<ctl_command> make_recall(const command_args& args, std::string& error) {
    return make_mode_command(args, false, error);
}

std::unique_ptr<ctl_command> make_save(const command_args& args, std::string& error) {
    return make_mode_command(args, true, error);
}

std::unique_ptr<ctl_command> make_names(const command_args& args, std::string& error) {
    if (!args.empty()) {
        error = "names takes no arguments (to rename: name mode N TEXT)";
        return nullptr;
    }
    return std::make_unique<names_command>();
}

std::unique_ptr<ctl_command> make_name(const command_args& args, std::string& error) {
    // TEXT has to arrive as one word: name mode 3 My Mix, without quotes, gives four arguments and
    // is refused.
    if (args.size() != 3 || (args[0] != "mode" && args[0] != "channel")) {
        error = "usage: name mode N TEXT | name channel SLOT TEXT";
        return nullptr;
    }
    const bool mode = args[0] == "mode";
    long number = 0;
    // The two kinds have different ranges: modes run from 1 to 16, channel slots from 0 to
    // chan_name_slots - 1.
    if (mode) {
        int m = 0;
        if (!read_mode_number(args[1], m, error)) return nullptr;
        number = m;
    } else if (!parse_number(args[1], 0, chan_name_slots - 1, number)) {
        error = "bad channel-name slot '" + args[1] + "' (0 ... 63)";
        return nullptr;
    }
    // size() counts bytes and not characters: ten characters of three bytes each (30) pass, eleven
    // (33) are refused. An empty TEXT passes this check.
    if (args[2].size() > name_max_bytes) {
        error = "name longer than 31 bytes";
        return nullptr;
    }
    return std::make_unique<name_command>(mode, static_cast<int>(number), args[2]);
}

} // namespace vk::ctl
