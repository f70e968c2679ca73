// Display-time translation of the Chinese UI literals.
//
// Every user-visible literal is written in Chinese and passed through tr() just
// before it reaches the screen. The language is chosen once at start-up and
// stays fixed for the run.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vk {

struct phrase {
    const char* key;         // Chinese literal (UTF-8); nullptr ends a table
    const char* translation; // nullptr: row has no translation and is skipped
};

struct language {
    const char* locale;  // "en", "zh-cn"
    const phrase* table; // may be nullptr
};

// The program's language pack, nullptr-terminated: "en" (fallback) then "zh-cn".
extern const language* const language_pack[];
extern const phrase phrases_en[];
extern const phrase phrases_zh_cn[];

// Lookup state. The program uses one instance (see tr() below); tests may make
// their own.
class translator {
public:
    // Stores the pack and makes its first language current. -1 for a null or
    // empty pack.
    int init(const language* const* pack);
    // Makes the language named exactly `name` current; -1 (and no change) when
    // there is no pack or no such language.
    int set_locale(const char* name);
    // The translation of `text` in the current language, or `text` itself.
    const char* translate(const char* text) const;
    const language* current() const { return current_; }
    const language* const* pack() const { return pack_; }

private:
    const language* const* pack_ = nullptr;
    const language* current_ = nullptr;
};

// The language a user with the system locale `name` ("zh_CN", "en_US.UTF-8",
// "C") gets when nothing else is set: "zh-cn" for Chinese (PRC), else "en".
const char* lang_for_locale_name(const std::string& name);

// Process-wide translator used by tr().
translator& tr_instance();
int tr_init(const language* const* pack);
int tr_set_locale(const char* name);
const char* tr(const char* text);

// What `make` gives in each language of the program's pack, in pack order;
// the current language is the same afterwards. For room that must fit a text
// whichever language shows it (a drop-down as wide as its longest choice).
std::vector<std::string> in_each_language(const std::function<std::string()>& make);

} // namespace vk
