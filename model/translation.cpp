/*
 * Looks up UI literals by their text in the current language's table and gives back the caller's
 * own pointer when there is no translation. A translator needs init before set_locale or translate
 * have any effect; the free functions all work on one shared instance, so a language change
 * through one is seen by the rest.
 */
#include "model/translation.h"

#include <cstring>

namespace vk {

namespace {

const language lang_en{"en", phrases_en};
const language lang_zh_cn{"zh-cn", phrases_zh_cn};

// First match with a non-null translation, or nullptr.
const char* scan(const phrase* table, const char* text) {
    // A linear search by content; a row without a translation does not hide a later row with the
    // same key.
    for (const phrase* p = table; p->key != nullptr; ++p) {
        if (p->translation != nullptr && std::strcmp(p->key, text) == 0) return p->translation;
    }
    return nullptr;
}

} // namespace

const language* const language_pack[] = {&lang_en, &lang_zh_cn, nullptr};

int translator::init(const language* const* pack) {
    // A failed init leaves an earlier pack and language in place.
    if (pack == nullptr || pack[0] == nullptr) return -1;
    pack_ = pack;
    current_ = pack[0];
    return 0;
}

int translator::set_locale(const char* name) {
    if (pack_ == nullptr || name == nullptr) return -1;
    for (const language* const* l = pack_; *l != nullptr; ++l) {
        if (std::strcmp((*l)->locale, name) == 0) {
            current_ = *l;
            return 0;
        }
    }
    return -1;
}

const char* translator::translate(const char* text) const {
    if (current_ == nullptr || text == nullptr) return text;
    if (current_->table != nullptr) {
        const char* t = scan(current_->table, text);
        // A phrase missing from the language's own table is shown as written; the first language
        // is not tried.
        return t != nullptr ? t : text;
    }
    // No table of its own: fall back to the pack's first language.
    const language* fallback = pack_[0];
    if (current_ == fallback || fallback->table == nullptr) return text;
    const char* t = scan(fallback->table, text);
    return t != nullptr ? t : text;
}

// "zh_CN.UTF-8" is cut to "zh_CN" and matches, while "zh_TW" and a bare "zh" give "en".
const char* lang_for_locale_name(const std::string& name) {
    // Language and territory, as in "zh_CN.UTF-8" or "zh-CN".
    const std::string head = name.substr(0, 5);
    const bool prc = head.size() == 5 && (head[0] == 'z' || head[0] == 'Z') &&
                     (head[1] == 'h' || head[1] == 'H') && (head[2] == '_' || head[2] == '-') &&
                     (head[3] == 'C' || head[3] == 'c') && (head[4] == 'N' || head[4] == 'n');
    return prc ? "zh-cn" : "en";
}

translator& tr_instance() {
    static translator instance;
    return instance;
}

int tr_init(const language* const* pack) {
    return tr_instance().init(pack);
}
int tr_set_locale(const char* name) {
    return tr_instance().set_locale(name);
}
const char* tr(const char* text) {
    return tr_instance().translate(text);
}

std::vector<std::string> in_each_language(const std::function<std::string()>& make) {
    translator& t = tr_instance();
    const language* now = t.current();
    if (t.pack() == nullptr || now == nullptr) return {make()};
    std::vector<std::string> texts;
    for (const language* const* l = t.pack(); *l != nullptr; ++l) {
        t.set_locale((*l)->locale);
        // The text is stored as a string of its own before the next language is set.
        texts.push_back(make());
    }
    // The shared translator was switched for each call of make, so the caller's language is put
    // back by name.
    t.set_locale(now->locale);
    return texts;
}

} // namespace vk
