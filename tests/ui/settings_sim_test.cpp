// The settings pages of the program connected to a simulated mixer on
// loopback: the navigation bar and the panel keys reach them, a renamed scene
// reaches the mixer, save and call bring a mix back, a scene that cannot be
// read is still called, export and import copy a scene through a file, one
// transfer after another each reaches the mixer, bad files reach nothing, and
// the engine keeps its cadence while a file dialog is open.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cJSON.h>
#include <fstream>
#include <unistd.h>

#include "app/application.h"
#include "app/settings_file.h"
#include "link/frame_codec.h"
#include "mixer_sim_support.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "model/rx_frame.h"
#include "model/scene_file.h"
#include "model/scene_file_io.h"
#include "pages/settings/recall_preview_panel.h"
#include "pages/settings/scenes_page.h"
#include "pages/settings/setting_page.h"
#include "pages/settings/system_page.h"
#include "scripted_dialogs.h"
#include "ui/base/text_entry.h"
#include "ui/kit/navigation.h"
#include "ui/kit/switcher_lookup.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/label_button.h"
#include "ui_test_support.h"

namespace vk {
namespace {

const uint16_t fader_id = param_id_of(kind_input, 0, input_fn::fader);
constexpr int entry_scenes = 0; // menu entries of the settings shell
constexpr int entry_system = 4;

class settings_sim_test : public test::mixer_sim_fixture {
protected:
    void SetUp() override {
        mixer_sim_fixture::SetUp();
        ASSERT_TRUE(dir.isValid());
    }

    void open_settings() {
        mixer_session::click(bar()->tab(nav_tab_settings));
        mixer_session::run_for(50);
    }
    setting_view* shell() const {
        return page_of<setting_view>::view(mixer_session::page(page_setting));
    }
    scenes_view* scenes() const {
        return page_of<scenes_view>::view(view_switcher_page(shell()->views(), page_set_mode));
    }
    void choose(int n) {
        mixer_session::click(scenes()->tile(n));
        ASSERT_EQ(scenes()->chosen_scene(), n);
    }
    void press(scene_button b) { mixer_session::click(scenes()->button(b)); }
    // Every value of stored mode n, its name and its 64 text slots.
    std::vector<std::string> stored_mode(int n) {
        const std::string m = "mode " + std::to_string(n);
        std::vector<std::string> out{sim("modename " + std::to_string(n))};
        for (int slot = 0; slot < 64; ++slot)
            out.push_back(sim(m + " text " + std::to_string(slot)));
        for (int id = 0; id < param_count; ++id) {
            const std::string v = sim(m + " " + std::to_string(id));
            out.push_back(v.substr(v.find(' ') + 1));
        }
        return out;
    }
    void use_scripted_dialogs() { session->app().settings().dialogs = &dialogs; }
    // A scene file holding `scene`, in the test's folder.
    QString scene_file(const std::string& name, const scene_buffer& scene) {
        const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
        EXPECT_TRUE(scene_file_save(path, scene_file_text(scene, 1)).ok) << path;
        return QString::fromStdString(path);
    }
    // Imports `file` into scene n with real clicks; true once `toast` shows.
    bool import_into(int n, const QString& file, const QString& toast) {
        dialogs.open_paths = {file};
        choose(n);
        toast_hide();
        press(scene_import);
        return toast_shows(toast);
    }

    QTemporaryDir dir;
    test::scripted_dialogs dialogs;
};

TEST_F(settings_sim_test, the_navigation_bar_and_the_panel_reach_the_settings) {
    start({"--meters", "0"});
    open_settings();
    EXPECT_EQ(ui_current_page_id(), page_setting);
    ASSERT_NE(scenes(), nullptr);
    EXPECT_EQ(view_switcher_current_id(shell()->views()), page_set_mode);

    ui_show_page(page_home, 0);
    sim("key 5");
    EXPECT_TRUE(
        mixer_session::run_until([] { return ui_current_page_id() == page_setting; }, wait_ms));
    // The panel's third scene key calls scene 3 through the scenes page.
    sim("key 2");
    EXPECT_TRUE(mixer_session::run_until([&] { return scenes()->chosen_scene() == 3; }, wait_ms));
    EXPECT_TRUE(toast_shows("Call success!"));
    EXPECT_EQ(sim("mode"), "mode 3");
}

TEST_F(settings_sim_test, a_renamed_scene_reaches_the_mixer) {
    start({"--meters", "0"});
    open_settings();
    choose(3);
    press(scene_rename);
    QLineEdit* box = text_entry_box();
    ASSERT_TRUE(box != nullptr && box->isVisible());
    // 36 bytes: the name keeps 30, as many whole characters as fit in 31.
    test::type_and_enter(box, QString::fromUtf8("Late Show Encore 深夜场 第二场"));
    const std::string kept = "Late Show Encore 深夜场 第";
    EXPECT_TRUE(
        mixer_session::run_until([&] { return sim("modename 3") == "name=" + kept; }, wait_ms))
        << sim("modename 3");
    EXPECT_EQ(scenes()->tile(3)->text().toStdString(), kept);
}

TEST_F(settings_sim_test, save_change_and_call_bring_the_fader_back) {
    start({"--meters", "0"});
    param_table& table = session->app().table();
    const uint16_t saved = table.param_get(fader_id);
    open_settings();
    choose(3);
    press(scene_save);
    ASSERT_TRUE(toast_shows("Save success!"));
    EXPECT_EQ(sim("mode 3 " + std::to_string(fader_id)),
              std::to_string(fader_id) + " " + std::to_string(saved));

    const uint16_t moved = static_cast<uint16_t>(saved + 100);
    table.param_set(fader_id, moved);
    ASSERT_TRUE(
        mixer_session::run_until([&] { return session->sim_value(fader_id) == moved; }, wait_ms));

    // The call shows what it changes first; the recall goes out on confirm.
    press(scene_call);
    ASSERT_NE(scenes()->preview(), nullptr);
    ASSERT_TRUE(mixer_session::run_until(
        [&] { return scenes()->preview()->current_stage() == recall_preview_panel::stage::ready; },
        wait_ms));
    EXPECT_EQ(scenes()->preview()->count_label()->text(), "1 parameter changes on 1 channel");
    mixer_session::click(scenes()->preview()->confirm_button());
    ASSERT_TRUE(toast_shows("Call success!"));
    EXPECT_TRUE(mixer_session::run_until(
        [&] { return table.param_get(fader_id) == saved && session->sim_value(fader_id) == saved; },
        wait_ms));
}

TEST_F(settings_sim_test, export_and_import_copy_scene_3_into_scene_5) {
    start({"--meters", "0"},
          {"set " + std::to_string(fader_id) + " 777",
           "set " + std::to_string(param_id_of(kind_output, 2, output_fn::fader)) + " 345",
           "chname 0 Kick", "chname 63 Last slot", "save 3", "modename 3 Export me"});
    use_scripted_dialogs();
    const QString file = dir.filePath("scene 3.scn");
    dialogs.save_paths = {file};
    dialogs.open_paths = {file};
    open_settings();
    choose(3);
    press(scene_export);
    ASSERT_TRUE(mixer_session::run_until([&] { return QFile::exists(file); }, wait_ms));
    choose(5);
    press(scene_import);
    ASSERT_TRUE(toast_shows("IMPORT SUCCESS!"));
    EXPECT_TRUE(mixer_session::run_until([&] { return scenes()->tile(5)->text() == "Export me"; },
                                         wait_ms));
    const std::vector<std::string> three = stored_mode(3);
    EXPECT_EQ(three[0], "name=Export me");
    EXPECT_EQ(three[1], "text=Kick");
    EXPECT_EQ(stored_mode(5), three);
}

// A scene told apart from others by `seed` in every value, in some text
// slots and in its name.
scene_buffer numbered_scene(int seed) {
    scene_buffer s;
    s.clear();
    s.name = "Imported " + std::to_string(seed);
    for (int id = 0; id < param_count; ++id)
        s.values[id] = static_cast<uint16_t>(seed * 1000 + id);
    for (int slot = 0; slot < chan_name_slots; slot += 9)
        s.text[slot] = "Slot " + std::to_string(slot) + " of " + std::to_string(seed);
    return s;
}

// What stored_mode() answers for a mode holding `s`.
std::vector<std::string> as_stored(const scene_buffer& s) {
    std::vector<std::string> out{"name=" + s.name};
    for (const std::string& t : s.text)
        out.push_back("text=" + t);
    for (uint16_t v : s.values)
        out.push_back(std::to_string(v));
    return out;
}

// A stored scene the mixer does not give up is still called, without the
// preview; with the preview turned off in the system view, at once.
TEST_F(settings_sim_test, a_scene_that_cannot_be_read_is_called_without_preview) {
    start({"--meters", "0"}, {"transfer off"});
    const QString ini = dir.filePath("nativecfg.ini");
    session->app().settings().read_recall_preview = [ini] {
        return settings_read_recall_preview(ini);
    };
    session->app().settings().write_recall_preview = [ini](bool on) {
        return settings_write_recall_preview(on, ini);
    };
    open_settings();
    choose(3);
    press(scene_call);
    recall_preview_panel* panel = scenes()->preview();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(mixer_session::run_until(
        [&] { return panel->current_stage() == recall_preview_panel::stage::failed; }, wait_ms));
    EXPECT_NE(sim("mode"), "mode 3");
    mixer_session::click(panel->direct_button());
    ASSERT_TRUE(toast_shows("Call success!"));
    EXPECT_EQ(sim("mode"), "mode 3");

    mixer_session::click(shell()->entry(entry_system));
    mixer_session::run_for(50);
    auto* system = page_of<system_view>::view(view_switcher_page(shell()->views(), page_set_sys));
    ASSERT_NE(system, nullptr);
    mixer_session::click(system->recall_preview_box());
    EXPECT_FALSE(settings_read_recall_preview(ini));
    mixer_session::click(shell()->entry(entry_scenes));
    mixer_session::run_for(50);
    choose(5);
    toast_hide();
    press(scene_call);
    EXPECT_EQ(scenes()->preview(), nullptr);
    ASSERT_TRUE(toast_shows("Call success!"));
    EXPECT_EQ(sim("mode"), "mode 5");
}

// Imports and exports one after another in one run of the program: each
// import is committed and stored, each export reads what is stored, and a
// transfer the mixer stops answering half-way leaves the next one whole.
TEST_F(settings_sim_test, transfers_in_a_row_each_reach_the_mixer) {
    start({"--meters", "0"});
    use_scripted_dialogs();
    open_settings();
    for (int n : {5, 6, 7}) {
        SCOPED_TRACE(n);
        const scene_buffer scene = numbered_scene(n);
        ASSERT_TRUE(import_into(n, scene_file("in" + std::to_string(n) + ".scn", scene),
                                "IMPORT SUCCESS!"));
        EXPECT_EQ(stored_mode(n), as_stored(scene));
    }
    for (int n : {6, 5}) {
        SCOPED_TRACE(n);
        const QString file = dir.filePath(QString("out%1.scn").arg(n));
        dialogs.save_paths = {file};
        choose(n);
        press(scene_export);
        ASSERT_TRUE(mixer_session::run_until([&] { return QFile::exists(file); }, wait_ms));
        const scene_import_result read = scene_file_load(file.toStdString());
        ASSERT_TRUE(read.ok) << scene_refusal_text(read);
        EXPECT_EQ(as_stored(read.scene), stored_mode(n));
        EXPECT_EQ(read.scene.name, numbered_scene(n).name);
    }

    // The mixer stops answering after 20 value blocks of scene 8.
    const scene_buffer eight = numbered_scene(8);
    const QString file = scene_file("in8.scn", eight);
    const std::vector<std::string> before = stored_mode(8);
    int blocks_written = 0;
    session->app().engine().set_frame_tap([&](const rx_frame& f) {
        if (f.command() == 91 && ++blocks_written == 20) sim("transfer off");
    });
    ASSERT_TRUE(import_into(8, file, "IMPORT FAIL!"));
    session->app().engine().set_frame_tap({});
    EXPECT_EQ(stored_mode(8), before);
    ASSERT_EQ(sim("transfer on"), "transfer on");
    ASSERT_TRUE(import_into(8, file, "IMPORT SUCCESS!"));
    EXPECT_EQ(stored_mode(8), as_stored(eight));
}

// Files that are not scene files of this mixer, or cannot be read: each
// says why, and nothing reaches the mixer.
TEST_F(settings_sim_test, bad_scene_files_are_refused_before_the_mixer) {
    start({"--meters", "0"});
    use_scripted_dialogs();
    int transfer_replies = 0;
    session->app().engine().set_frame_tap([&](const rx_frame& f) {
        if (f.command() >= 90 && f.command() <= 107) ++transfer_replies;
    });
    const auto write = [&](const char* name, std::string bytes, bool scramble) {
        if (scramble) scene_scramble(bytes);
        const std::string path = dir.filePath(name).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return QString::fromStdString(path);
    };
    scene_buffer scene;
    scene.clear();
    const std::string good = scene_file_text(scene, 1);
    const std::string header = R"({"code":"0xE002","type":"0x26","magic":44448,)";

    QFile huge(dir.filePath("huge.scn"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64{64} << 20)); // sparse
    huge.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.scn"));
    // A file that opens but cannot be read: the superuser reads any file.
    QString unreadable = write("locked.scn", good, true);
    if (geteuid() == 0)
        unreadable = "/proc/self/mem";
    else
        QFile::setPermissions(unreadable, QFileDevice::Permissions());

    struct bad_case {
        const char* name;
        QString path;
        QString message; // the toast begins with it
    };
    const std::vector<bad_case> cases = {
        {"empty", write("empty.scn", "", false), "CANNOT READ THE SCENE FILE! (the file is empty)"},
        {"truncated", write("cut.scn", good.substr(0, good.size() / 2), true),
         "WRONG SCENE FILE! (not JSON text)"},
        {"not scrambled", write("plain.scn", good, false), "WRONG SCENE FILE! (not JSON text)"},
        {"scrambled, not JSON", write("text.scn", "scene 3: kick -3 dB", true),
         "WRONG SCENE FILE! (not JSON text)"},
        {"header magic a string",
         write("magic.scn", R"({"code":"0xE002","type":"0x26","magic":"44448","scenes":[]})", true),
         "IMPORT FAIL! (CRC of the header does not match)"},
        {"scenes an object", write("object.scn", header + R"("scenes":{"num":1}})", true),
         "IMPORT FAIL! (no scene in the file)"},
        {"code a number",
         write("number.scn", R"({"code":57346,"type":"0x26","magic":1,"scenes":[]})", true),
         "WRONG DEVICE CODE!"},
        {"huge", huge.fileName(), "CANNOT READ THE SCENE FILE! (larger than 1 MiB)"},
        {"folder", dir.filePath("folder.scn"), "CANNOT READ THE SCENE FILE! (it is a folder)"},
        {"unreadable", unreadable, "CANNOT READ THE SCENE FILE! (cannot "},
    };
    const std::vector<std::string> before = {sim("crc"), sim("modename 5"),
                                             sim("mode 5 " + std::to_string(fader_id))};
    open_settings();
    choose(5);
    for (const bad_case& c : cases) {
        SCOPED_TRACE(c.name);
        toast_hide();
        dialogs.open_paths = {c.path};
        press(scene_import);
        EXPECT_TRUE(mixer_session::run_until(
            [&] { return test::toast_text().startsWith(c.message); }, wait_ms))
            << test::toast_text().toStdString();
    }
    mixer_session::run_for(200);
    session->app().engine().set_frame_tap({});
    EXPECT_EQ(transfer_replies, 0);
    EXPECT_EQ((std::vector<std::string>{sim("crc"), sim("modename 5"),
                                        sim("mode 5 " + std::to_string(fader_id))}),
              before);
}

// Qt's own save dialog stays open while a fader keeps changing: the dialog
// does not hold up the event loop, so every write still reaches the mixer.
TEST_F(settings_sim_test, the_engine_keeps_running_while_the_save_dialog_is_open) {
    start({"--meters", "0"});
    param_table& table = session->app().table();
    open_settings();
    choose(2);
    press(scene_export);
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(mixer_session::run_until(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(w); d != nullptr && d->isVisible())
                    dialog = d;
            return dialog != nullptr;
        },
        wait_ms));
    EXPECT_EQ(dialog->defaultSuffix(), QString("scn"));
    EXPECT_EQ(dialog->nameFilters(), (QStringList{"SCN Files (*.scn)", "All Files (*)"}));
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));

    for (uint16_t value : {100, 200, 300, 400, 500}) {
        table.param_set(fader_id, value);
        EXPECT_TRUE(mixer_session::run_until([&] { return session->sim_value(fader_id) == value; },
                                             wait_ms))
            << value;
    }
    ASSERT_TRUE(dialog->isVisible());

    // The user opens the folder, types a name without the suffix and presses Enter.
    const QString file = dir.filePath("during dialog");
    dialog->setDirectory(dir.path());
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, "during dialog");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(mixer_session::run_until([&] { return QFile::exists(file + ".scn"); }, wait_ms));
}

} // namespace
} // namespace vk
