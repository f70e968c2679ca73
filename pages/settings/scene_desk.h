// What the scenes page does besides drawing: call and save with their
// pending timer, export and import with the file dialogs, and the busy
// overlay both use. It exists from start-up, so the panel's scene keys work
// before the page was ever shown.
#pragma once

#include <QPointer>

#include "pages/settings/mode_call_save.h"
#include "pages/settings/scene_busy.h"
#include "pages/settings/scene_file_flow.h"

namespace vk {

class scenes_view;
struct page_services;
struct settings_env;

struct scene_desk {
    scene_desk(page_services& s, settings_env& env);

    // Calls or saves scene index + 1 for a panel key (index 0 ... 15): false
    // while a call or save is pending. The page, once it exists, checks the
    // scene's tile.
    bool call_step(int index);
    bool save_step(int index);

    settings_env& env; // whether a call shows its preview first
    scene_busy busy;
    mode_call_save calls;
    scene_file_flow files;
    QPointer<scenes_view> view;

private:
    bool step(mode_call_save::kind k, int index);
};

} // namespace vk
