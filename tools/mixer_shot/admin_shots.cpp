/*
 * Walks through the settings pages by clicking and typing, and saves a picture at each stop. Each
 * scene opens its page from the settings shell, brings it into the wanted state, waits for the
 * simulator's answer where one is needed, and saves through one helper. The scenes share one
 * running session, so they cancel their dialogs and undo the simulator's lock and faults before
 * the next one starts. A picture that cannot be saved ends the run.
 */
#include "tools/mixer_shot/admin_shots.h"

#include <QLineEdit>
#include <cstdio>

#include "app/application.h"
#include "model/channel_copy.h"
#include "pages/settings/admin_dialogs.h"
#include "pages/settings/copy_page.h"
#include "pages/settings/network_page.h"
#include "pages/settings/password_dialog.h"
#include "pages/settings/setting_page.h"
#include "pages/settings/settings_state.h"
#include "pages/settings/ssid_picker.h"
#include "pages/settings/system_page.h"
#include "tools/mixer_session/mixer_session.h"
#include "tools/mixer_shot/shot_file.h"
#include "ui/base/text_entry.h"
#include "ui/base/toast.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/switcher_lookup.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/drop_down.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/text_field.h"

namespace vk::shot {

namespace {

// Time for the interface to come to rest before a picture, in milliseconds.
constexpr int settle_ms = 800;
// Upper limit for one wait on the simulator, in milliseconds. Despite the name it also covers the
// network scan, the lock and the toasts.
constexpr int copy_wait_ms = 10000;
// Positions in the settings shell's list of entries, passed to show_entry.
constexpr int entry_copy = 1;
constexpr int entry_network = 2;
constexpr int entry_system = 4;

// Looked up afresh on each call. admin_shots checks it for null once, before the helpers that
// dereference it are used.
setting_view* shell() {
    return page_of<setting_view>::view(mixer_session::page(page_setting));
}

// Finds a page inside the settings shell's own switcher, not the root one. The scenes call
// show_entry first, so that the page has been opened, and check the result for null.
template <class View> View* view(int id) {
    return page_of<View>::view(view_switcher_page(shell()->views(), id));
}

void show_entry(int index) {
    mixer_session::click(shell()->entry(index));
    mixer_session::run_for(settle_ms);
}

// With dir "out", name "dialog_lock" and lang "en" the file is out/dialog_lock_en.png.
bool save(mixer_session& session, const std::string& dir, const std::string& name,
          const std::string& lang) {
    return save_shot(session, dir + "/" + name + "_" + lang + ".png");
}

// Clicks the field and types `text` into the entry, as a user does.
void type(QWidget* field, const std::string& text) {
    mixer_session::click(field);
    // setText replaces what the entry held, so an old value does not end up in front of the new
    // one.
    if (QLineEdit* box = text_entry_box()) box->setText(QString::fromStdString(text));
    text_entry_commit();
}

bool network_shots(mixer_session& session, const std::string& dir, const std::string& lang) {
    show_entry(entry_network);
    auto* v = view<network_view>(page_network);
    if (v == nullptr) return false;
    // The access point picture comes first, because the steps after it switch the page to station
    // mode and open the picker.
    mixer_session::click(v->ap_option());
    mixer_session::run_for(settle_ms);
    if (!save(session, dir, "settings_network", lang)) return false;
    mixer_session::click(v->station_option());
    mixer_session::click(v->wifi_state());
    mixer_session::click(v->picker().refresh_button());
    // The result is not used: when no network turns up in time the picture is still taken, and the
    // size test below keeps the index in range.
    mixer_session::run_until([v] { return !v->picker().entries().empty(); }, copy_wait_ms);
    if (v->picker().entries().size() > 1) mixer_session::click(v->picker().entries()[1]);
    type(v->picker().password(), "correct horse battery");
    mixer_session::run_for(settle_ms);
    const bool ok = save(session, dir, "settings_network_picker", lang);
    mixer_session::click(v->picker().cancel_button());
    return ok;
}

bool dialog_shots(mixer_session& session, const std::string& dir, const std::string& lang) {
    show_entry(entry_system);
    auto* system = view<system_view>(page_set_sys);
    admin_dialogs* dialogs = &session.app().settings_pages()->dialogs();
    if (system == nullptr) return false;
    mixer_session::click(system->password_button());
    // Every field gets the same text, so the new password and its repetition agree.
    for (int f = 0; f < password_dialog::field_count; ++f)
        type(dialogs->password().at(static_cast<password_dialog::field>(f)), "12345678");
    mixer_session::run_for(settle_ms);
    if (!save(session, dir, "dialog_password", lang)) return false;
    // Cancelling leaves the simulator's password empty, which notice_shots relies on later.
    mixer_session::click(dialogs->password().cancel_button());

    mixer_session::click(system->lock_button());
    type(dialogs->lock().password(), "12345678901");
    mixer_session::run_for(settle_ms);
    if (!save(session, dir, "dialog_lock", lang)) return false;
    mixer_session::click(dialogs->lock().cancel_button());
    // The mixer locked from its own panel.
    session.sim_command("lock on");
    // The dialog changes only once the program has heard of the lock from the simulator, so this
    // waits for the mode itself rather than for a fixed time.
    mixer_session::run_until([dialogs] { return dialogs->lock().unlock_mode(); }, copy_wait_ms);
    mixer_session::run_for(settle_ms);
    if (!save(session, dir, "dialog_unlock", lang)) return false;
    session.sim_command("lock off");
    // The unlock dialog has to be closed before the next click, which goes through the window and
    // would otherwise meet the dialog instead of the reset button.
    mixer_session::run_until([dialogs] { return !dialogs->lock().is_open(); }, copy_wait_ms);

    mixer_session::click(system->reset_button());
    mixer_session::run_for(settle_ms);
    if (!save(session, dir, "dialog_reset", lang)) return false;
    // The simulator refuses this reset code and its answer is lost, so the
    // counter keeps going; shown at 3.
    session.sim_command("faults loss=1");
    mixer_session::click(dialogs->reset().confirm_button());
    // The counter is part of the label's text, so the picture is taken when that text ends in
    // "(3)".
    mixer_session::run_until(
        [dialogs] { return dialogs->reset().progress()->text().endsWith("(3)"); }, copy_wait_ms);
    const bool ok = save(session, dir, "dialog_reset_progress", lang);
    mixer_session::click(dialogs->reset().cancel_button());
    // Answers must get through again, since the password and copy scenes that follow wait for
    // them.
    session.sim_command("faults off");
    return ok;
}

// The toasts of the mixer's answers to a password change: refused (wrong
// password) and taken (the simulator's password is empty).
bool notice_shots(mixer_session& session, const std::string& dir, const std::string& lang) {
    // Sends a password change and waits for its toast. The previous toast is hidden first;
    // otherwise the second call would see the one left by the first and return before its own
    // answer arrived.
    const auto answered = [&session](const std::string& password) {
        toast_hide();
        session.app().engine().admin().send_kv_text(
            {{"CMD", "CHGPWD"}, {"PWD", password}, {"NEWPWD", ""}});
        return mixer_session::run_until(
            [] { return toast_layer_get() != nullptr && toast_layer_get()->isVisible(); },
            copy_wait_ms);
    };
    if (!answered("wrong") || !save(session, dir, "notice_fail", lang)) return false;
    if (!answered("") || !save(session, dir, "notice_ok", lang)) return false;
    toast_hide();
    return true;
}

bool copy_shot(mixer_session& session, const std::string& dir, const std::string& lang) {
    show_entry(entry_copy);
    auto* v = view<copy_view>(page_set_copy);
    if (v == nullptr) return false;
    // Indices count from 0, so this selects the last input channel as the source.
    v->input_source()->set_selected(copy_input_channels - 1);
    // A mix of neighbouring and separate cells, marked as the destinations of the copy.
    for (int n : {0, 1, 2, 3, 9, 17})
        mixer_session::click(v->input_cell(n));
    for (int n : {1, 2, 5})
        mixer_session::click(v->output_cell(n));
    mixer_session::click(v->input_copy());
    // Compared with the translated text, so the wait works in whichever language the program runs.
    mixer_session::run_until([v] { return v->input_status()->text() == ui_tr("复制完成！"); },
                             copy_wait_ms);
    return save(session, dir, "settings_copy", lang);
}

} // namespace

// The texts depend on the language: "en" gives English network names and any other value gives
// Chinese ones. The commands are only built here; the caller has to send them to the simulator.
std::vector<std::string> admin_scene_commands(const std::string& lang) {
    const bool en = lang == "en";
    // The addresses have 15 characters, the longest an IPv4 address in dotted form can be, and the
    // English access point name has 32, the most an SSID can hold. In the networks command a bar
    // separates the names.
    return {
        "kv ETH_DHCP off",
        "kv ETH_IP 127.255.255.254",
        "kv ETH_NETMASK 255.255.255.255",
        "kv ETH_GATEWAY 127.255.255.253",
        "kv ETH_DNS 127.255.255.252",
        std::string("kv AP_SSID ") +
            (en ? "FOH-Console-Wireless-Access-0001" : "舞台左侧调音台无线接入点"),
        "kv AP_KEY correcthorse",
        "kv APIP 127.255.255.251",
        "kv DOMAIN vk-m50-front-of-house.local",
        std::string("kv STA_SSID ") + (en ? "Venue-Backstage-Production-5GHz" : "剧场后台制作网络"),
        "kv WIFI_DHCP off",
        "kv WIFI_IP 127.255.255.250",
        "kv WIFI_NETMASK 255.255.255.255",
        "kv WIFI_GATEWAY 127.255.255.249",
        "kv WIFI_DNS 127.255.255.248",
        "kv WIFI_STATE up",
        std::string("networks ") +
            (en ? "Venue-Backstage-Production-5GHz|WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW|Studio B"
                : "剧场后台制作网络|排练室无线网络五吉赫兹频段|录音棚B"),
    };
}

// Goes to the settings tab as a user would, then runs the scenes in order. The first one that
// fails stops the rest, so later pictures are not written.
bool admin_shots(mixer_session& session, const std::string& dir, const std::string& lang) {
    auto* bar = dynamic_cast<nav_bar*>(nav_bar_get());
    if (bar != nullptr) mixer_session::click(bar->tab(nav_tab_settings));
    mixer_session::run_for(settle_ms);
    // Null when the settings page did not open, for example because there was no navigation bar to
    // click.
    if (shell() == nullptr) return false;
    return network_shots(session, dir, lang) && dialog_shots(session, dir, lang) &&
           notice_shots(session, dir, lang) && copy_shot(session, dir, lang);
}

} // namespace vk::shot
