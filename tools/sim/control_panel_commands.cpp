// Control commands that act as the mixer's own panel, its faults and its player.
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "tools/sim/control_args.h"
#include "tools/sim/control_commands.h"
#include "tools/sim/protocol_ids.h"
#include "tools/sim/sim_options.h"

namespace vk::sim {

namespace {

constexpr uint16_t panel_key_id = 1;
// Encoder E uses id 53 + E, so encoders 0 to 50 give ids 53 to 103, clear of the key id 1.
constexpr uint16_t panel_encoder_first = 53;

// What one faults command asks for; applied only when every word was good.
struct fault_change {
    fault_settings f;
    responder_config id;
    // Filled only by a seed word, so that other fault changes do not reseed the injector.
    std::optional<uint32_t> seed;
};

// Reads one "name=value" word of the faults command; false when it is not one.
bool apply_fault_word(const std::string& word, fault_change& c) {
    fault_settings& f = c.f;
    responder_config& id = c.id;
    const size_t eq = word.find('=');
    if (eq == std::string::npos) return false;
    const std::string key = word.substr(0, eq), text = word.substr(eq + 1);
    long n = 0;
    // Both readings of the text are tried up front, and each branch below then checks the one it
    // needs. n counts only when number is true.
    const bool number = parse_number(text, n);
    char* end = nullptr;
    const double p = std::strtod(text.c_str(), &end);
    // strtod() must have used the whole text, so "0.5x" fails, and so does an empty text, which
    // would otherwise pass as 0. The limits also turn away "nan".
    const bool chance = !text.empty() && *end == '\0' && p >= 0.0 && p <= 1.0;
    // A known name with a value out of range matches no branch and ends in the final else:
    // "cmd=256" fails like an unknown word.
    if (key == "loss" && chance)
        f.loss = p;
    else if (key == "dup" && chance)
        f.duplicate = p;
    else if (key == "reorder" && chance)
        f.reorder = p;
    else if (key == "corrupt" && chance)
        f.corrupt = p;
    else if (key == "delay" && number && n >= 0 && n <= 60000)
        f.delay_ms = static_cast<int>(n);
    else if (key == "cmd" && number && n >= 0 && n <= 0xFF)
        f.only_cmd = static_cast<int>(n);
    else if (key == "seed" && number && n >= 0)
        c.seed = static_cast<uint32_t>(n);
    else if (key == "product" && number && n >= 0 && n <= 0xFFFF)
        id.product = static_cast<uint16_t>(n);
    else if (key == "revision" && number && n >= 0 && n <= 0xFF)
        id.revision = static_cast<uint8_t>(n);
    else
        return false;
    return true;
}

// Starts with a space because it is appended to the text of the faults.
std::string identity_text(const responder_config& c) {
    char text[48];
    std::snprintf(text, sizeof text, " product=0x%04X revision=0x%02X", c.product, c.revision);
    return text;
}

} // namespace

void control_commands::add_panel_commands() {
    add("key", "key V (panel key event)", [this](const command_line& l) {
        long v = 0;
        if (!arg_number(l, 1, 0, 0xFFFF, v)) return error_reply("usage: key V");
        // One pair is packed, and the first frame of the result is broadcast. The hub sends it as
        // a plain frame, not as a push, so it is not sent again when no echo comes.
        p_.hub.broadcast(
            pair_frames(cmd_panel_event, {{panel_key_id, static_cast<uint16_t>(v)}})[0]);
        return std::string(reply_ok);
    });
    add("encoder", "encoder E STEP (panel encoder turn)", [this](const command_line& l) {
        long e = 0, step = 0;
        if (!arg_number(l, 1, 0, 50, e) || !arg_number(l, 2, -32768, 32767, step))
            return error_reply("usage: encoder 0..50 STEP");
        // A negative step travels as its 16-bit two's complement: "encoder 2 -1" gives id 55 with
        // value 0xFFFF.
        const id_value pair{static_cast<uint16_t>(panel_encoder_first + e),
                            static_cast<uint16_t>(static_cast<int16_t>(step))};
        p_.hub.broadcast(pair_frames(cmd_panel_event, {pair})[0]);
        return std::string(reply_ok);
    });
    add("lights", "lights", [this](const command_line&) { return "ok " + p_.lights.text(); });
    add("lock", "lock on|off (as from the panel)", [this](const command_line& l) {
        bool on = false;
        if (!arg_switch(l, 1, on)) return error_reply("usage: lock on|off");
        // set_lock() returns what is to be sent. With the null sender, route::others leaves out no
        // client that has been heard from.
        p_.hub.dispatch(p_.protocol.set_lock(on), nullptr);
        return std::string(reply_ok);
    });
    add("reset", "reset (factory reset)", [this](const command_line&) {
        p_.hub.dispatch(p_.protocol.factory_reset(), nullptr);
        return std::string(reply_ok);
    });
    add("probe", "probe (send the datacenter probe to every client)", [this](const command_line&) {
        p_.hub.send_probe();
        return std::string(reply_ok);
    });
}

void control_commands::add_fault_commands() {
    add("faults",
        "faults [off | loss=P dup=P reorder=P corrupt=P delay=MS cmd=N seed=N product=N "
        "revision=N]",
        [this](const command_line& l) {
            fault_injector& faults = p_.hub.faults();
            // A reference to the responder's own configuration: writing to id changes its identity
            // at once.
            responder_config& id = p_.protocol.config();
            // "off" counts only as the single argument; beside other words it is read as a setting
            // and refused.
            if (l.words.size() == 2 && l.words[1] == "off") {
                faults.set({});
                id.product = product_code;
                id.revision = protocol_revision;
            } else {
                // Starts from the settings in force, so words not given keep their values, and of
                // two words with the same name the later one wins. All words are read into this
                // copy before anything is applied: in "loss=0.1 delay=x" the bad second word
                // returns with loss unchanged. With no words the same settings are set again and
                // reported.
                fault_change change{faults.settings(), id, {}};
                for (size_t i = 1; i < l.words.size(); ++i)
                    if (!apply_fault_word(l.words[i], change))
                        return error_reply("bad fault setting " + l.words[i]);
                faults.set(change.f);
                id = change.id;
                if (change.seed) faults.reseed(*change.seed);
            }
            return "ok " + faults.text() + identity_text(id);
        });
}

void control_commands::add_media_commands() {
    add("media", "media [tick | udisk on|off | usb-audio on|off]", [this](const command_line& l) {
        bool on = false;
        if (l.words.size() == 2 && l.words[1] == "tick") {
            for (const bytes& frame : p_.media.tick())
                p_.hub.broadcast(frame);
        } else if (l.words.size() == 3 && l.words[1] == "udisk" && arg_switch(l, 2, on)) {
            p_.media.set_udisk(on);
        } else if (l.words.size() == 3 && l.words[1] == "usb-audio" && arg_switch(l, 2, on)) {
            p_.media.set_usb_audio(on);
        } else if (l.words.size() != 1) {
            // Reached only with arguments that fit no form above; a bare "media" falls through and
            // just reports.
            return error_reply("usage: media [tick | udisk on|off | usb-audio on|off]");
        }
        return "ok " + p_.media.summary();
    });
    add_disk_commands();
    add("meters", "meters step | meters MS [push]", [this](const command_line& l) {
        long ms = 0;
        if (l.words.size() == 2 && l.words[1] == "step") {
            p_.life.step_meters();
        } else if (arg_number(l, 1, 0, 60000, ms)) {
            p_.life.set_meters(static_cast<int>(ms), l.words.size() > 2 && l.words[2] == "push");
        } else {
            return error_reply("usage: meters step | meters MS [push]");
        }
        return std::string(reply_ok);
    });
    add("script", "script ID MS | script off", [this](const command_line& l) {
        long id = 0, ms = 0;
        if (l.words.size() == 2 && l.words[1] == "off") {
            // An id of -1 stands for no script; the other form accepts ids from 0 up, so the two
            // cannot clash.
            p_.life.set_script(-1, 0);
        } else if (arg_number(l, 1, 0, id_last, id) && arg_number(l, 2, 1, 600000, ms)) {
            p_.life.set_script(static_cast<int>(id), static_cast<int>(ms));
        } else {
            return error_reply("usage: script ID MS | script off");
        }
        return std::string(reply_ok);
    });
}

void control_commands::add_disk_commands() {
    add("disk", "disk sample | disk FILES FOLDERS | disk add SECONDS FOLDER NAME",
        [this](const command_line& l) {
            long files = 0, folders = 0, seconds = 0;
            if (l.words.size() == 2 && l.words[1] == "sample") {
                p_.media.set_disk(media_disk::sample());
            } else if (l.words.size() == 3 && arg_number(l, 1, 0, 60000, files) &&
                       arg_number(l, 2, 1, 10000, folders)) {
                // FILES may be 0, which asks for a disk without files, but FOLDERS starts at 1.
                p_.media.set_disk(
                    media_disk::generated(static_cast<int>(files), static_cast<int>(folders)));
            } else if (l.words.size() > 4 && l.words[1] == "add" &&
                       arg_number(l, 2, 1, 99 * 60 + 59, seconds)) {
                // "disk add 200 Rock My Song" gives folder "Rock" and name "My Song": the folder
                // is a single word, while the name is the rest of the line with its spaces. The
                // length limit is 99 * 60 + 59 = 5999 seconds, or 99:59.
                p_.media.add_file(l.words[3], l.rest_after(4), static_cast<int>(seconds));
            } else {
                return error_reply(
                    "usage: disk sample | disk FILES FOLDERS | disk add SECONDS FOLDER NAME");
            }
            return "ok " + p_.media.summary();
        });
    add("files", "files (every file of the disk in play order: FOLDER/NAME, tab-separated)",
        [this](const command_line&) {
            const std::vector<const disk_entry*> files = p_.media.disk().files();
            std::string out = "ok " + std::to_string(files.size());
            for (const disk_entry* f : files) {
                // A file with no parent, or whose parent has id 0, is listed as "ROOT/NAME".
                const disk_entry* parent = p_.media.disk().parent_of(f->id);
                out += "\t" +
                       (parent == nullptr || parent->id == 0 ? std::string("ROOT") : parent->name) +
                       "/" + f->name;
            }
            return out;
        });
}

void control_commands::add_status_commands() {
    add("clients", "clients", [this](const command_line&) {
        // clients() lists only clients whose heard flag is set, so one that has merely scanned is
        // not counted.
        const auto list = p_.hub.clients();
        std::string out = "ok " + std::to_string(list.size());
        for (const client* c : list)
            out += " " + c->describe();
        return out;
    });
    add("stats", "stats", [this](const command_line&) {
        const hub_stats& s = p_.hub.stats();
        // pending_pushes is summed over the clients at this moment; the other figures are running
        // totals kept by the hub.
        return "ok frames_in=" + std::to_string(s.frames_in) +
               " push_echoes=" + std::to_string(s.push_echoes) +
               " pending_pushes=" + std::to_string(p_.hub.pending_pushes()) +
               " pushes_given_up=" + std::to_string(s.pushes_given_up) +
               " panel_echoes=" + std::to_string(s.panel_echoes) +
               " probe_answers=" + std::to_string(s.probe_answers) +
               " kv_commands=" + std::to_string(s.kv_commands);
    });
    add("faultcounts", "faultcounts [clear] (what the faults did to the frames sent)",
        [this](const command_line& l) {
            // Must stay a reference: the assignment below resets the injector's own counts, and
            // the reply then shows the cleared ones.
            fault_counts& counts = p_.hub.faults().counts();
            if (l.words.size() > 1 && l.words[1] == "clear") counts = fault_counts{};
            return "ok " + counts.text();
        });
    add("verbose", "verbose on|off", [this](const command_line& l) {
        bool on = false;
        if (!arg_switch(l, 1, on)) return error_reply("usage: verbose on|off");
        p_.log.set_verbose(on);
        return std::string(reply_ok);
    });
}

} // namespace vk::sim
