#include "ui/base/shell_context.h"

namespace vk {

namespace {

// The one place that says which context the free functions of ui/ use.
shell_context* current_context = nullptr;

} // namespace

shell_context* shell_current() {
    return current_context;
}

shell_scope::shell_scope(shell_context& context) : previous_(current_context) {
    current_context = &context;
}

shell_scope::~shell_scope() {
    current_context = previous_;
}

} // namespace vk
