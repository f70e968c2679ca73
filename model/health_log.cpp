#include "model/health_log.h"

#include "model/translation.h"

namespace vk {

const char* english_text(const char* text) {
    static const translator english = [] {
        translator t;
        t.init(language_pack);
        t.set_locale("en");
        return t;
    }();
    return english.translate(text);
}

void health_log::on_health_event(const health_event& event) {
    log_.append(health_event_text(event, english_text));
}

} // namespace vk
