/*
 * Names the simulator's stored modes and device, then walks through the settings views and saves a
 * picture of each, including the recall preview both when it succeeds and when it fails. The
 * program's settings hooks are pointed at a temporary file before the page is opened, so the run
 * neither reads nor changes the user's own choices. The scene commands must have been sent with
 * the same language, because the names in the pictures come from them. The views are visited in a
 * fixed order, and the first failure ends the run.
 */
#include "tools/mixer_shot/settings_shots.h"

#include <QTemporaryDir>
#include <cstdio>

#include "app/application.h"
#include "app/settings_file.h"
#include "model/param_vocab.h"
#include "pages/settings/language_page.h"
#include "pages/settings/recall_preview_panel.h"
#include "pages/settings/scenes_page.h"
#include "pages/settings/setting_page.h"
#include "tools/mixer_session/mixer_session.h"
#include "tools/mixer_shot/shot_file.h"
#include "ui/kit/switcher_lookup.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/label_button.h"

namespace vk::shot {

namespace {

constexpr int view_settle_ms = 800;
constexpr int entry_language = 3;
constexpr int entry_system = 4;
// Differs from the current mode, which the scene commands set to 3.
constexpr int preview_scene = 4;
constexpr int preview_wait_ms = 20000;

// A mode's name in both languages; the run's language decides which one is sent.
struct mode_names {
    int mode;
    const char* en;
    const char* zh;
};

// Modes 1 and 6 fill all 31 bytes (mode 6 with the widest letter); the
// Chinese names fill 30 (ten characters).
const mode_names names[] = {
    {1, "Friday Late Show: Full Band Mix", "周日上午敬拜乐队现场"},
    {6, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "演唱会主扩声返听系统"},
    {2, "Soundcheck", "试音"},
    {3, "Sunday Service", "主日礼拜"},
    {4, "Conference A/V", "会议扩声"},
    {5, "Acoustic Duo", "不插电二重奏"},
    {7, "Theatre Act 2", "话剧第二幕"},
    {16, "Default", "默认"},
};

// Fetched again for each use instead of being kept. The helpers below rely on it being non-null,
// which settings_shots checks before it calls them.
setting_view* shell() {
    return page_of<setting_view>::view(mixer_session::page(page_setting));
}

// Clicks an entry of the settings menu and lets the new view settle. The index is the entry's
// position, not a page number.
void show_entry(int index) {
    mixer_session::click(shell()->entry(index));
    mixer_session::run_for(view_settle_ms);
}

scenes_view* scenes() {
    return page_of<scenes_view>::view(view_switcher_page(shell()->views(), page_set_mode));
}

// The call button's preview of scene 4 at `stage` (ready: against the mix in
// progress; failed: the mixer does not give the scene up), then cancelled.
bool preview_shot(mixer_session& session, const std::string& file,
                  recall_preview_panel::stage stage) {
    // Selects the scene, presses call and waits for the preview to reach the wanted stage. The mix
    // is never changed by this, since the preview is closed with its cancel button.
    scenes_view* view = scenes();
    if (view == nullptr) return false;
    mixer_session::click(view->tile(preview_scene));
    mixer_session::click(view->button(scene_call));
    // The preview may not exist yet just after the click, so each check tests the pointer before
    // it asks for the stage.
    if (!mixer_session::run_until(
            [&] { return view->preview() != nullptr && view->preview()->current_stage() == stage; },
            preview_wait_ms))
        return false;
    mixer_session::run_for(view_settle_ms);
    const bool saved = save_shot(session, file);
    // Closed even when the picture was not written, so the next preview starts from the plain
    // scenes view.
    mixer_session::click(view->preview()->cancel_button());
    mixer_session::run_for(view_settle_ms);
    return saved;
}

// Two runs of the same preview, the second with the simulator's transfers turned off to bring up
// the failed stage.
bool preview_shots(mixer_session& session, const std::string& dir, const std::string& lang) {
    if (!preview_shot(session, dir + "/recall_preview_" + lang + ".png",
                      recall_preview_panel::stage::ready))
        return false;
    session.sim_command("transfer off");
    // True when the failed stage was reached and photographed, so it is a success flag despite its
    // name.
    const bool failed = preview_shot(session, dir + "/recall_preview_failed_" + lang + ".png",
                                     recall_preview_panel::stage::failed);
    // Turned on again before the result is returned, so a missed picture does not leave transfers
    // off for later steps.
    session.sim_command("transfer on");
    return failed;
}

} // namespace

std::vector<std::string> settings_scene_commands(const std::string& lang) {
    std::vector<std::string> out;
    // Any language other than "en" gets the Chinese names.
    for (const mode_names& m : names)
        out.push_back("modename " + std::to_string(m.mode) + " " + (lang == "en" ? m.en : m.zh));
    out.push_back("set " + std::to_string(id_current_mode) + " 3");
    out.push_back("kv DEVNAME FOH Main Console - Stage Left 01");
    out.push_back("kv FW_VER V2.3.15");
    return out;
}

bool settings_shots(mixer_session& session, const std::string& dir, const std::string& lang) {
    // The language view writes its choice here, not into the working directory.
    QTemporaryDir ini_dir;
    // The lambdas below copy this path, so they do not depend on the local variable. The folder
    // itself is deleted when the function returns.
    const QString ini = ini_dir.filePath("nativecfg.ini");
    // Written before the hooks are set, so the first read already finds the run's language.
    settings_write_lang(lang, ini);
    session.app().settings().read_lang = [ini] { return settings_read_lang(ini); };
    session.app().settings().write_lang = [ini](const std::string& l) {
        return settings_write_lang(l, ini);
    };
    // The recall preview switch goes through the same file, which keeps the user's stored value
    // out of the pictures.
    session.app().settings().read_recall_preview = [ini] {
        return settings_read_recall_preview(ini);
    };
    session.app().settings().write_recall_preview = [ini](bool on) {
        return settings_write_recall_preview(on, ini);
    };

    auto* bar = dynamic_cast<nav_bar*>(nav_bar_get());
    // Without a bar nothing is clicked, and the check of the settings page decides whether the run
    // can go on.
    if (bar != nullptr) mixer_session::click(bar->tab(nav_tab_settings));
    mixer_session::run_for(view_settle_ms);
    if (shell() == nullptr) return false;
    // No menu entry is clicked first: the scenes view is expected to be the one on show when the
    // page opens.
    if (!save_shot(session, dir + "/settings_scenes_" + lang + ".png")) return false;
    if (!preview_shots(session, dir, lang)) return false;

    show_entry(entry_system);
    if (!save_shot(session, dir + "/settings_system_" + lang + ".png")) return false;

    // The other language is chosen, so the notice shows.
    show_entry(entry_language);
    // Looked up only after its menu entry has been clicked, among the views inside the settings
    // page.
    auto* view = page_of<language_view>::view(view_switcher_page(shell()->views(), page_set_lang));
    if (view == nullptr) return false;
    // Picking the language already in use would change nothing, so an "en" run chooses Chinese and
    // the others choose English.
    mixer_session::click(lang == "en" ? view->chinese() : view->english());
    mixer_session::run_for(view_settle_ms);
    return save_shot(session, dir + "/settings_language_" + lang + ".png");
}

} // namespace vk::shot
