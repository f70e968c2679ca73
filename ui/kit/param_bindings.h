// A page's binding table: which parameters it shows and what redraws each.
// Entries name a fixed id, or a function number of the channel the page shows
// at the moment (set with show_channel), so a channel page binds once and
// follows the channel it is updated to. param_changed is one lookup, and
// refreshing everything the page shows is one call.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace vk {

struct page_services;

class param_bindings {
public:
    using setter = std::function<void(uint16_t id, uint16_t value)>;

    // `fn` is called as fn(value) or fn(id, value) whenever `id` changes.
    template <class F> void bind(uint16_t id, F&& fn) {
        fixed_.push_back({id, wrap(std::forward<F>(fn))});
    }
    // The same for function `function` of the shown channel.
    template <class F> void bind_function(int function, F&& fn) {
        functions_.push_back({function, wrap(std::forward<F>(fn))});
    }
    // An id the page asks for when it refreshes but does not show.
    void request_only(uint16_t id) { extra_.push_back(id); }

    // The channel whose functions the function entries stand for.
    void show_channel(int kind, int n);
    int channel_kind() const { return kind_; }
    int channel_number() const { return n_; }

    // Runs every entry bound to `id`; false when none is.
    bool dispatch(uint16_t id, uint16_t value) const;
    bool is_bound(uint16_t id) const;

    // Every id the page shows or asks for, in binding order, each once.
    std::vector<uint16_t> ids() const;
    // Asks the mixer for every id and redraws each from the table now, id by
    // id (param_request, then param_notify).
    void refresh_all(page_services& s) const;

private:
    struct fixed_entry {
        uint16_t id;
        setter fn;
    };
    struct function_entry {
        int function;
        setter fn;
    };

    template <class F> static setter wrap(F&& fn) {
        if constexpr (std::is_invocable_v<F, uint16_t, uint16_t>)
            return setter(std::forward<F>(fn));
        else
            return [f = std::forward<F>(fn)](uint16_t, uint16_t value) { f(value); };
    }
    // The function of the shown channel that `id` is, or -1.
    int shown_function(uint16_t id) const;

    std::vector<fixed_entry> fixed_;
    std::vector<function_entry> functions_;
    std::vector<uint16_t> extra_;
    int kind_ = 0;
    int n_ = 0;
};

} // namespace vk
