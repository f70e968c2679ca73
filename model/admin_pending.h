// The administration requests sent whose results have not come yet. The
// mixer answers each command text (command 58) and the factory reset with one
// result; a result is acted on only while a request of its kind waits here,
// so a result nobody asked for changes nothing.
#pragma once

#include <map>
#include <string>

namespace vk {

class admin_pending {
public:
    // A command text went out: its "CMD" names the result awaited, a text
    // without one awaits a settings result. A device-name text awaits
    // nothing: its result is ignored anyway.
    void text_sent(const std::string& text);
    void reset_sent();
    // True, and one request fewer waiting, when a result of `cmd` ("" for a
    // settings result) was awaited.
    bool take(const std::string& cmd);
    void clear() { waiting_.clear(); }

private:
    std::map<std::string, int> waiting_;
};

} // namespace vk
