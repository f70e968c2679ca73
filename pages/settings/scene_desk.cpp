/*
 * Starts a call or save for a panel key and, once it is accepted, moves the page's choice to the
 * same scene.
 */
#include "pages/settings/scene_desk.h"

#include "pages/settings/scenes_page.h"
#include "ui/kit/page_services.h"

namespace vk {

// busy is declared before calls and files because both receive it in their constructors.
scene_desk::scene_desk(page_services& s, settings_env& env)
    : env(env), calls(s.engine, busy), files(s.engine, env, busy) {}

bool scene_desk::step(mode_call_save::kind k, int index) {
    const int n = index + 1;
    if (!calls.start(k, n)) return false;
    if (view != nullptr) view->choose_scene(n);
    return true;
}

bool scene_desk::call_step(int index) {
    return step(mode_call_save::kind::call, index);
}

bool scene_desk::save_step(int index) {
    return step(mode_call_save::kind::save, index);
}

} // namespace vk
