// kv: key=value queries (command 57) and commands (command 58) as text.
#include "base/line_breaks.h"
#include "model/admin_messages.h"
#include "model/frame_command.h"
#include "model/kv_reader.h"
#include "model/rx_frame.h"
#include "tools/ctl/ctl_commands.h"
#include "tools/ctl/ctl_session.h"

namespace vk::ctl {

namespace {

// The argument words as one text, a line each; the two characters "\n"
// inside a word also end a line.
std::string kv_text_of(const command_args& args) {
    std::string text;
    for (size_t a = 0; a < args.size(); ++a) {
        if (a > 0) text += '\n';
        text += line_breaks_unescaped(args[a]);
    }
    return text;
}

// The text's lines without line ends; blank lines left out.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) out.push_back(line);
        start = end + 1;
    }
    return out;
}

// The line as a pair: the key before the first "=", the value after it.
kv_pair pair_of(const std::string& line) {
    const size_t eq = line.find('=');
    return {line.substr(0, eq), line.substr(eq + 1)};
}

bool is_blank(const std::string& value) {
    return value.find_first_not_of(" \t") == std::string::npos;
}

// Sends the pairs through the same writer as the program's pages: a value
// with a line break or NUL is refused there, and nothing goes out.
class kv_command : public ctl_command {
public:
    kv_command(std::vector<kv_pair> pairs, bool query) : pairs_(std::move(pairs)), query_(query) {}

    void start(ctl_session& s) override {
        admin_messages& admin = s.host()->engine().admin();
        std::vector<std::string> keys;
        for (const kv_pair& pair : pairs_)
            keys.push_back(pair.key);
        const kv_send_result sent = query_ ? admin.kv_query(keys) : admin.send_kv_text(pairs_);
        if (sent == kv_send_result::refused)
            s.fail(exit_usage, "a key or value holds a line break or NUL");
        else if (sent == kv_send_result::too_long)
            s.fail(exit_usage,
                   "command text longer than " + std::to_string(kv_text_max) + " characters");
    }
    void on_frame(ctl_session& s, const rx_frame& frame) override {
        if (frame.command() != (query_ ? cmd_kv_query : cmd_kv_command)) return;
        const std::string answer = frame.text(3);
        for (const std::string& line : lines_of(answer))
            s.print(line);
        std::string result;
        if (!query_ && kv_reader(answer).find("RESULT", result) && result != "OK") {
            s.fail(exit_failed, "the mixer answered RESULT=" + result);
            return;
        }
        s.finish(exit_ok);
    }

private:
    std::vector<kv_pair> pairs_;
    bool query_;
};

} // namespace

std::unique_ptr<ctl_command> make_kv(const command_args& args, std::string& error) {
    const std::vector<std::string> lines = lines_of(kv_text_of(args));
    if (lines.empty()) {
        error = "usage: kv \"KEY=\\nKEY=\" (query) or kv \"KEY=VALUE\" (command)";
        return nullptr;
    }
    std::vector<kv_pair> pairs;
    bool query = true;
    for (const std::string& line : lines) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) {
            error = "not a KEY=VALUE line: '" + line + "'";
            return nullptr;
        }
        pairs.push_back(pair_of(line));
        if (!is_blank(pairs.back().value)) query = false;
    }
    return std::make_unique<kv_command>(std::move(pairs), query);
}

} // namespace vk::ctl
