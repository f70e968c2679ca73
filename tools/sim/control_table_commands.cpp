// Control commands on the parameter table, the stored modes and the names.
#include "base/line_breaks.h"
#include "tools/sim/control_args.h"
#include "tools/sim/control_commands.h"
#include "tools/sim/player_owner.h"

namespace vk::sim {

namespace {

// Shared by get and mode so that both answer in the same form, such as "ok 5 100".
std::string value_reply(long id, uint16_t value) {
    return "ok " + std::to_string(id) + " " + std::to_string(value);
}

// The (id, value) pairs of words 1, 2, 3, ...; false when one is missing or bad.
bool pairs_from(const command_line& line, std::vector<id_value>& pairs) {
    // The command name plus whole pairs makes an odd count of at least 3: "set 5 100" has 3 words
    // and passes, "set 5 100 6" has 4 and fails.
    if (line.words.size() < 3 || line.words.size() % 2 == 0) return false;
    for (size_t i = 1; i + 1 < line.words.size(); i += 2) {
        long id = 0, value = 0;
        if (!arg_number(line, i, 0, id_last, id) || !arg_number(line, i + 1, 0, 0xFFFF, value))
            return false;
        // Pairs read before a bad one stay in the vector, so callers must use it only after true.
        pairs.push_back({static_cast<uint16_t>(id), static_cast<uint16_t>(value)});
    }
    return true;
}

} // namespace

void control_commands::add_table_commands() {
    add("get", "get ID", [this](const command_line& l) {
        long id = 0;
        if (!arg_number(l, 1, 0, 0xFFFF, id)) return error_reply("usage: get ID");
        return value_reply(id, p_.state.get(static_cast<uint32_t>(id)));
    });
    add("set", "set ID VALUE [ID VALUE ...] (store and push)", [this](const command_line& l) {
        std::vector<id_value> pairs;
        if (!pairs_from(l, pairs)) return error_reply("usage: set ID VALUE [ID VALUE ...]");
        // The change goes through the responder, which returns what to send; the null sender means
        // no client is treated as its origin.
        p_.hub.dispatch(p_.protocol.set_values(pairs), nullptr);
        return std::string(reply_ok);
    });
    add("poke", "poke ID VALUE [ID VALUE ...] (store, no push)", [this](const command_line& l) {
        std::vector<id_value> pairs;
        if (!pairs_from(l, pairs)) return error_reply("usage: poke ID VALUE [ID VALUE ...]");
        // Written straight to the table, past the responder, so nothing is dispatched to the
        // clients.
        for (const id_value& p : pairs)
            p_.state.set(p.id, p.value);
        return std::string(reply_ok);
    });
    add("push", "push ID VALUE [ID VALUE ...] (push, table unchanged)",
        [this](const command_line& l) {
            std::vector<id_value> pairs;
            if (!pairs_from(l, pairs)) return error_reply("usage: push ID VALUE [ID VALUE ...]");
            // An empty frame with a filled push list makes dispatch() build a tracked push for
            // each client, which is repeated until echoed or given up. The table is not touched,
            // so clients can be given values that differ from it.
            p_.hub.dispatch({{route::all, {}, pairs}}, nullptr);
            return std::string(reply_ok);
        });
    add("writes", "writes [clear] (client writes received: FRAME:ID=VALUE ...)",
        [this](const command_line& l) {
            if (l.words.size() > 1 && l.words[1] == "clear") {
                p_.protocol.writes().clear();
                return std::string(reply_ok);
            }
            const std::string text = p_.protocol.writes().text();
            // An empty log answers with the bare "ok", without a trailing space.
            return text.empty() ? std::string(reply_ok) : "ok " + text;
        });
    add("recall", "recall N (as from the panel)", [this](const command_line& l) {
        long n = 0;
        if (!arg_number(l, 1, 1, mode_count, n)) return error_reply("usage: recall 1..16");
        p_.hub.dispatch(p_.protocol.recall(static_cast<int>(n)), nullptr);
        return std::string(reply_ok);
    });
    add("save", "save N (as from the panel)", [this](const command_line& l) {
        long n = 0;
        if (!arg_number(l, 1, 1, mode_count, n)) return error_reply("usage: save 1..16");
        // Unlike recall, saving gives no items to dispatch, so nothing is sent to the clients.
        p_.state.save(static_cast<int>(n));
        return std::string(reply_ok);
    });
    add("mode", "mode [N [ID | text SLOT]]", [this](const command_line& l) {
        long n = 0, id = 0;
        if (l.words.size() == 1) return "ok mode " + std::to_string(p_.state.current_mode());
        if (!arg_number(l, 1, 1, mode_count, n)) return error_reply("usage: mode [1..16 ...]");
        const mode_image& image = p_.state.mode(static_cast<int>(n));
        if (l.words.size() == 2) return "ok mode " + std::to_string(n) + " name=" + image.name;
        // Has to come before the id form, which would try "text" as a number and refuse it. A bad
        // slot falls through to that refusal.
        if (l.words[2] == "text" && arg_number(l, 3, 0, chan_name_slots - 1, id))
            return "ok text=" + image.chan_names[id];
        if (!arg_number(l, 2, 0, id_last, id)) return error_reply("usage: mode N ID");
        return value_reply(id, image.values[id]);
    });
    add("transfer", "transfer on|off (answer the scene transfer requests, or ignore them)",
        [this](const command_line& l) {
            scene_transfer& scenes = p_.protocol.scenes();
            // Only the exact two-word form changes the setting; the bare command just reports it.
            if (l.words.size() == 2 && (l.words[1] == "on" || l.words[1] == "off"))
                scenes.set_answering(l.words[1] == "on");
            else if (l.words.size() != 1)
                return error_reply("usage: transfer [on|off]");
            return std::string(scenes.answering() ? "ok transfer on" : "ok transfer off");
        });
    // Each client reads its own player words (2286 ... 2289): with one client
    // connected the sum is of the table as that client reads it.
    add("crc", "crc (of the table without meters, as the one client connected reads it)",
        [this](const command_line&) {
            // A copy, so the words filled in below change the sum and not the table itself.
            std::vector<uint16_t> values = p_.state.table();
            const std::vector<const client*> clients = p_.hub.clients();
            // With no client or several there is no single reading to follow, so the table's own
            // values are summed.
            if (clients.size() == 1)
                for (uint16_t id = id_client_first; id <= id_client_last; ++id)
                    values[id] = ownership_read(p_.state, clients[0]->id(), id);
            return "ok crc=" + std::to_string(table_checksum(values));
        });
}

void control_commands::add_name_commands() {
    add("modename", "modename N [TEXT]", [this](const command_line& l) {
        long n = 0;
        if (!arg_number(l, 1, 1, mode_count, n)) return error_reply("usage: modename 1..16 [TEXT]");
        // Without TEXT the name is only read. The reply reads it back from the state, so it shows
        // what was stored.
        if (l.words.size() > 2) p_.state.set_mode_name(static_cast<int>(n), l.rest_after(2));
        return "ok name=" + p_.state.mode_name(static_cast<int>(n));
    });
    // A channel name may hold a line break, written "\n" on the command line.
    add("chname", "chname SLOT [TEXT] (\\n: a line break)", [this](const command_line& l) {
        long slot = 0;
        if (!arg_number(l, 1, 0, chan_name_slots - 1, slot))
            return error_reply("usage: chname 0..63 [TEXT]");
        // The typed "\n" becomes a real line break in the stored name; the reply escapes it again,
        // since an answer must stay on one line.
        if (l.words.size() > 2)
            p_.state.set_chan_name(static_cast<int>(slot), line_breaks_unescaped(l.rest_after(2)));
        return "ok name=" + line_breaks_escaped(p_.state.chan_name(static_cast<int>(slot)));
    });
    add("kv", "kv KEY [VALUE]", [this](const command_line& l) {
        if (l.words.size() < 2) return error_reply("usage: kv KEY [VALUE]");
        const std::string& key = l.words[1];
        // A key that set() refuses ends the command before its value is read. Without VALUE the
        // command goes straight to the reading.
        if (l.words.size() > 2 && !p_.admin.set(key, l.rest_after(2)))
            return error_reply("unknown key " + key);
        return "ok " + key + "=" + p_.admin.value(key);
    });
    // A network name may hold a line break, written "\n", as names from the air may.
    add("networks", "networks [NAME|NAME|...] (what a scan finds)", [this](const command_line& l) {
        if (l.words.size() > 1) {
            std::vector<std::string> names;
            // rest_after(1) keeps the spaces inside names, so names are parted by "|" alone.
            const std::string all = line_breaks_unescaped(l.rest_after(1));
            // Each turn adds the text up to the next bar, and the last turn adds what remains,
            // even if empty: "a|b|" gives "a", "b" and "".
            for (size_t from = 0;;) {
                const size_t bar = all.find('|', from);
                names.push_back(all.substr(from, bar == std::string::npos ? bar : bar - from));
                if (bar == std::string::npos) break;
                from = bar + 1;
            }
            p_.admin.set_networks(std::move(names));
        }
        return "ok " + std::to_string(p_.admin.networks().size());
    });
    add("password", "password [TEXT]", [this](const command_line& l) {
        // The whole rest of the line is the password, spaces included.
        if (l.words.size() > 1) p_.admin.set_password(l.rest_after(1));
        return "ok password=" + p_.admin.password();
    });
}

} // namespace vk::sim
