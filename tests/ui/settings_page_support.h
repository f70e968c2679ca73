// The settings pages over the real engine (fake transport, manual clock), as
// the mixer page tests run: file dialogs that answer with the paths the test
// queued, nativecfg.ini in a temporary folder, and a mixer's stored mode that
// answers the scene transfer requests.
#pragma once

#include <QTemporaryDir>
#include <QTimer>
#include <fstream>

#include "../unit/fake_scene_mixer.h"
#include "app/settings_file.h"
#include "mixer_page_support.h"
#include "model/scene_file.h"
#include "model/scene_jobs.h"
#include "model/translation.h"
#include "pages/settings/language_page.h"
#include "pages/settings/scene_desk.h"
#include "pages/settings/scenes_page.h"
#include "pages/settings/setting_page.h"
#include "pages/settings/settings_env.h"
#include "pages/settings/settings_pages.h"
#include "pages/settings/settings_state.h"
#include "pages/settings/system_page.h"
#include "scripted_dialogs.h"
#include "ui/base/cover.h"
#include "ui/kit/switcher_lookup.h"
#include "ui/shell/busy_overlay.h"
#include "ui/widgets/label_button.h"

namespace vk::test {

class recording_system_dialogs : public system_dialogs {
public:
    std::vector<std::string> calls;
    void change_password_open() override { calls.push_back("password"); }
    void lock_open() override { calls.push_back("lock"); }
    void factory_reset_open() override { calls.push_back("reset"); }
    void close_on_enter() override { calls.push_back("close"); }
};

class settings_page_test : public mixer_page_test {
protected:
    static constexpr int wait_ms = 10000;

    void SetUp() override {
        tr_init(language_pack);
        mixer_page_test::SetUp();
        ASSERT_TRUE(dir.isValid());
        ini = dir.filePath("nativecfg.ini");
        env.clock = &clock;
        env.dialogs = &dialogs;
        env.system = &system;
        env.read_lang = [this] { return settings_read_lang(ini); };
        env.write_lang = [this](const std::string& lang) { return settings_write_lang(lang, ini); };
        env.read_recall_preview = [this] { return settings_read_recall_preview(ini); };
        env.write_recall_preview = [this](bool on) {
            return settings_write_recall_preview(on, ini);
        };
        shared = std::make_unique<settings_state>(mixer, env);
        settings_pages_register(registry, mixer, *shared);
        busy_overlay_create();
        port->on_send = [this](const vk_test::bytes& f) { answer(f); };
    }
    void TearDown() override {
        toast_hide();
        mixer_page_test::TearDown();
    }

    // The stored mode answers transfer requests; mode commands are answered
    // only when `confirm_modes` is set.
    void answer(const vk_test::bytes& f) {
        if (f.size() < 5) return;
        const uint8_t cmd = f[2];
        if ((cmd == 1 || cmd == 17) && confirm_modes) {
            const vk_test::bytes ack = vk_test::frame(cmd, {f[3]});
            port->inbox.insert(port->inbox.end(), ack.begin(), ack.end());
        }
        if (cmd < 90 || stored.silent) return;
        const vk_test::bytes reply = stored.answer(f);
        port->inbox.insert(port->inbox.end(), reply.begin(), reply.end());
    }

    void open_settings() {
        ui_show_page(page_setting, 0);
        settle();
    }
    setting_view* shell() const { return page_of<setting_view>::view(page_widget(page_setting)); }
    QWidget* settings_view_widget(int id) const {
        return shell() != nullptr ? view_switcher_page(shell()->views(), id) : nullptr;
    }
    scenes_view* scenes() const {
        return page_of<scenes_view>::view(settings_view_widget(page_set_mode));
    }
    system_view* system_page() const {
        return page_of<system_view>::view(settings_view_widget(page_set_sys));
    }
    language_view* languages() const {
        return page_of<language_view>::view(settings_view_widget(page_set_lang));
    }
    // Shows the settings view of menu entry `index` with a click.
    void show_entry(int index) {
        click(shell()->entry(index));
        settle();
    }

    // Runs the event loop, with one engine step per look (qWaitFor looks
    // about every 10 ms, in time with the transfer jobs' timer), until `done`
    // holds; false after `wait_ms`.
    bool run_until(const std::function<bool()>& done) {
        return QTest::qWaitFor(
            [&] {
                step();
                return done();
            },
            wait_ms);
    }

    // The frames of command `cmd` sent so far, as text after the command byte.
    std::vector<std::string> sent_texts(uint8_t cmd) const {
        std::vector<std::string> out;
        for (const vk_test::bytes& f : port->sent)
            if (f[2] == cmd) out.emplace_back(f.begin() + 3, f.end() - 2);
        return out;
    }
    // Types `text` into the open text entry and presses Enter.
    void type_and_enter(const QString& text) {
        QLineEdit* box = text_entry_box();
        ASSERT_TRUE(box != nullptr && box->isVisible());
        test::type_and_enter(box, text);
        test::settle();
    }
    // Clicks `field` and types `text` into the entry it opens.
    void enter_text(QWidget* field, const QString& text) {
        click(field);
        type_and_enter(text);
    }

    // A scene file with `json` as its text, scrambled unless told otherwise.
    std::string write_file(const std::string& name, const std::string& json, bool scramble = true) {
        std::string bytes = json;
        if (scramble) scene_scramble(bytes);
        const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    QTemporaryDir dir;
    QString ini;
    scripted_dialogs dialogs;
    recording_system_dialogs system;
    settings_env env;
    std::unique_ptr<settings_state> shared; // what the settings views share
    vk_test::fake_mixer stored;
    bool confirm_modes = false;
};

} // namespace vk::test
