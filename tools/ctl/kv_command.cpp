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

class kv_command : public ctl_command {
public:
    kv_command(std::string text, bool query) : text_(std::move(text)), query_(query) {}

    void start(ctl_session& s) override {
        admin_messages& admin = s.host()->engine().admin();
        if (query_) {
            admin.kv_query(text_);
        } else if (!admin.send_kv_text(text_)) {
            s.fail(exit_usage,
                   "command text longer than " + std::to_string(kv_text_max) + " characters");
        }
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
    std::string text_;
    bool query_;
};

} // namespace

std::unique_ptr<ctl_command> make_kv(const command_args& args, std::string& error) {
    const std::string text = kv_text_of(args);
    const std::vector<std::string> lines = lines_of(text);
    if (lines.empty()) {
        error = "usage: kv \"KEY=\\nKEY=\" (query) or kv \"KEY=VALUE\" (command)";
        return nullptr;
    }
    bool query = true;
    for (const std::string& line : lines) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) {
            error = "not a KEY=VALUE line: '" + line + "'";
            return nullptr;
        }
        if (line.find_first_not_of(" \t", eq + 1) != std::string::npos) query = false;
    }
    return std::make_unique<kv_command>(text, query);
}

} // namespace vk::ctl
