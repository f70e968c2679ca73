// The scenes view over the real engine and a stored mode that answers the
// transfer requests: tiles, rename, call and save with their confirmation,
// the call's preview and the recall without it, the panel's scene keys,
// export to and import from files, and the refusals while something runs.
#include <QFile>
#include <cJSON.h>

#include "model/scene_file_io.h"
#include "settings_page_support.h"
#include "ui/base/colors.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/widgets/check_box.h"

namespace vk {
namespace {

class scenes_page_test : public test::settings_page_test {
protected:
    // No scene is chosen until the mixer tells its current mode.
    void SetUp() override {
        settings_page_test::SetUp();
        tr_set_locale("en");
        table.param_set_quiet(id_current_mode, 0);
        open_settings();
        ASSERT_NE(scenes(), nullptr);
    }

    void choose(int n) {
        test::click(scenes()->tile(n));
        ASSERT_EQ(scenes()->chosen_scene(), n);
    }
    void press(scene_button b) { test::click(scenes()->button(b)); }
    std::vector<vk_test::bytes> sent_of(uint8_t cmd) const {
        std::vector<vk_test::bytes> out;
        for (const vk_test::bytes& f : port->sent)
            if (f[2] == cmd) out.push_back(f);
        return out;
    }
    QString busy_text() const {
        return busy_overlay()->isVisible() ? busy_label()->text() : QString();
    }
    bool busy_shown() const { return busy_overlay()->isVisible(); }
    void type_and_enter(const QString& text) {
        QLineEdit* box = text_entry_box();
        ASSERT_TRUE(box != nullptr && box->isVisible());
        test::type_and_enter(box, text);
    }
    scene_desk& desk() { return scenes()->desk(); }
};

// The scene file text of the stored mode with `edit` applied to its JSON.
std::string edited_file(const std::function<void(cJSON* root, cJSON* scene)>& edit) {
    scene_buffer s;
    s.clear();
    s.name = "From file";
    for (int id = 0; id < param_count; ++id)
        s.values[id] = static_cast<uint16_t>(0x1000 + id);
    cJSON* root = cJSON_Parse(scene_file_text(s, 2).c_str());
    edit(root, cJSON_GetArrayItem(cJSON_GetObjectItem(root, "scenes"), 0));
    char* printed = cJSON_PrintUnformatted(root);
    std::string text = printed;
    cJSON_free(printed);
    cJSON_Delete(root);
    return text;
}

uint16_t crc_of(const std::string& s) {
    unsigned crc = 0xFFFF;
    for (unsigned char c : s) {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return static_cast<uint16_t>(crc);
}

void set_data(cJSON* scene, cJSON* data, uint16_t magic) {
    cJSON_ReplaceItemInObject(scene, "data", data);
    cJSON_ReplaceItemInObject(scene, "magic", cJSON_CreateNumber(magic));
}

TEST_F(scenes_page_test, tiles_show_the_mode_names_and_the_current_mode) {
    engine.mode_name_set(4, "Sunday Service");
    push({{id_current_mode, 4}});
    ui_show_page(page_home, 0);
    open_settings();
    EXPECT_TRUE(requested(id_current_mode));
    EXPECT_EQ(scenes()->chosen_scene(), 4);
    EXPECT_EQ(scenes()->tile(4)->text(), QString("Sunday Service"));
    EXPECT_EQ(scenes()->tile(16)->text(), QString::fromStdString(names.mode_name_text(16)));
    EXPECT_EQ(scenes()->number(16)->text(), QString("16"));
    const std::vector<QString> labels{"Rename", "Call", "Save", "Import", "Export"};
    for (int b = 0; b < scene_button_count; ++b)
        EXPECT_EQ(scenes()->button(static_cast<scene_button>(b))->label()->text(),
                  labels[static_cast<size_t>(b)]);
}

TEST_F(scenes_page_test, a_scene_picked_before_the_mode_read_answers_stays_picked) {
    push({{id_current_mode, 4}});
    ui_show_page(page_home, 0);
    open_settings();
    choose(6);
    push({{id_current_mode, 4}}); // the answer to the read on entry
    EXPECT_EQ(scenes()->chosen_scene(), 6);
    push({{id_current_mode, 7}}); // the mixer recalled another mode
    EXPECT_EQ(scenes()->chosen_scene(), 7);
}

TEST_F(scenes_page_test, every_button_wants_a_chosen_scene) {
    ASSERT_EQ(scenes()->chosen_scene(), 0);
    for (int b = 0; b < scene_button_count; ++b) {
        toast_hide();
        press(static_cast<scene_button>(b));
        EXPECT_EQ(test::toast_text(), QString("Please select a scene!")) << b;
    }
    step();
    EXPECT_TRUE(sent_of(1).empty());
    EXPECT_TRUE(sent_of(17).empty());
    EXPECT_EQ(dialogs.open_asks, 0);
    EXPECT_FALSE(text_entry_is_open());
}

// A name is kept to 31 bytes without splitting a character; the tile shows
// what the mixer gets.
TEST_F(scenes_page_test, rename_keeps_31_bytes_and_whole_characters) {
    const QString han = QString::fromUtf8("歌");
    struct rename_case {
        QString typed;
        QString stored;
    };
    for (const rename_case& c : {rename_case{QString(31, 'x'), QString(31, 'x')},
                                 rename_case{QString(32, 'y'), QString(31, 'y')},
                                 rename_case{han.repeated(10) + "ab", han.repeated(10) + "a"},
                                 rename_case{"a" + han.repeated(11), "a" + han.repeated(10)}}) {
        SCOPED_TRACE(c.typed.toStdString());
        port->sent.clear();
        choose(3);
        press(scene_rename);
        type_and_enter(c.typed);
        EXPECT_EQ(scenes()->tile(3)->text(), c.stored);
        step();
        ASSERT_EQ(sent_of(16).size(), 1u);
        const vk_test::bytes f = sent_of(16)[0];
        EXPECT_EQ(f[3], 3);
        EXPECT_EQ(
            QString::fromUtf8(reinterpret_cast<const char*>(&f[4]), static_cast<int>(f.size() - 6)),
            c.stored);
        receive(vk_test::frame(16, {3})); // acknowledged
    }
}

TEST_F(scenes_page_test, call_and_save_report_the_mixers_confirmation) {
    struct mode_case {
        scene_button button;
        uint8_t cmd;
        QString busy;
        QString done;
    };
    // The call button previews first (settings_sim_test); the recall itself is
    // the panel key's plain call.
    for (const mode_case& c : {mode_case{scene_call, 1, "Calling mode3...", "Call success!"},
                               mode_case{scene_save, 17, "Saving to mode3...", "Save success!"}}) {
        SCOPED_TRACE(c.done.toStdString());
        port->sent.clear();
        choose(3);
        if (c.button == scene_call)
            desk().call_step(2);
        else
            press(c.button);
        step();
        ASSERT_EQ(sent_of(c.cmd).size(), 1u);
        EXPECT_EQ(sent_of(c.cmd)[0][3], 3);
        // Unconfirmed after half a second: the overlay says what runs.
        EXPECT_TRUE(QTest::qWaitFor([&] { return busy_text() == c.busy; }, wait_ms));
        receive(vk_test::frame(c.cmd, {3}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return test::toast_text() == c.done; }, wait_ms));
        EXPECT_FALSE(busy_shown());
    }
}

TEST_F(scenes_page_test, an_unconfirmed_call_fails_and_the_overlay_goes) {
    desk().calls.set_tick_ms(5);
    desk().call_step(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return busy_text() == "Call fail!"; }, wait_ms));
    EXPECT_EQ(busy_label()->palette().color(QPalette::WindowText), color565(theme::red));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !busy_shown(); }, wait_ms));
    EXPECT_TRUE(busy_label()->text().isEmpty());
}

// While a save waits for the mixer, call, save and rename are refused.
TEST_F(scenes_page_test, nothing_else_starts_while_a_save_is_pending) {
    choose(2);
    press(scene_save);
    choose(5);
    for (scene_button b : {scene_call, scene_save, scene_rename}) {
        toast_hide();
        press(b);
        EXPECT_EQ(test::toast_text(), QString("Please wait until the current operation is done!"));
    }
    EXPECT_FALSE(text_entry_is_open());
    step();
    EXPECT_TRUE(sent_of(1).empty());
    ASSERT_EQ(sent_of(17).size(), 1u);
    EXPECT_EQ(sent_of(17)[0][3], 2);
    receive(vk_test::frame(17, {2}));
    EXPECT_TRUE(QTest::qWaitFor([] { return test::toast_text() == "Save success!"; }, wait_ms));
}

// The panel's scene keys go through the page: one at a time, and the tile of
// the scene is chosen.
TEST_F(scenes_page_test, panel_scene_keys_call_and_save_through_the_page) {
    const auto save_key = [this](int index) {
        scene_key_press key{index, true};
        engine.events().scene_key(key);
        return key.accepted;
    };
    receive(vk_test::pairs_frame(96, {{panel_key_id, 2}})); // key 3: call scene 3
    EXPECT_EQ(scenes()->chosen_scene(), 3);
    EXPECT_FALSE(save_key(0)); // a call is pending
    step();
    ASSERT_EQ(sent_of(1).size(), 1u);
    EXPECT_EQ(sent_of(1)[0][3], 3);
    receive(vk_test::frame(1, {3}));
    EXPECT_TRUE(QTest::qWaitFor([] { return test::toast_text() == "Call success!"; }, wait_ms));

    EXPECT_TRUE(save_key(1));
    EXPECT_EQ(scenes()->chosen_scene(), 2);
    step();
    ASSERT_EQ(sent_of(17).size(), 1u);
    EXPECT_EQ(sent_of(17)[0][3], 2);
}

TEST_F(scenes_page_test, export_reads_the_scene_and_writes_the_file) {
    for (int id = 0; id < param_count; ++id)
        stored.image[id] = static_cast<uint16_t>(id * 5 + 3);
    const std::string path = dir.filePath("scene3.scn").toStdString();
    dialogs.save_paths = {QString::fromStdString(path)};
    choose(3);
    press(scene_export);
    EXPECT_EQ(busy_text(), QString("EXPORT FROM SCENE 3..."));
    ASSERT_TRUE(run_until([&] { return QFile::exists(QString::fromStdString(path)); }));
    EXPECT_FALSE(busy_shown());
    EXPECT_EQ(dialogs.save_asks, 1);

    const scene_import_result read = scene_file_load(path);
    ASSERT_TRUE(read.ok) << scene_refusal_text(read);
    EXPECT_EQ(read.scene.values, stored.image);
    EXPECT_EQ(read.scene.name, "Stored");
    // Every text slot of the stored mode is empty: 64 empty strings.
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    scene_scramble(text);
    cJSON* root = cJSON_Parse(text.c_str());
    const cJSON* texts =
        cJSON_GetObjectItem(cJSON_GetArrayItem(cJSON_GetObjectItem(root, "scenes"), 0), "text");
    ASSERT_EQ(cJSON_GetArraySize(texts), 64);
    for (const cJSON* t = texts->child; t != nullptr; t = t->next)
        EXPECT_STREQ(cJSON_GetStringValue(t), "");
    cJSON_Delete(root);
}

// The scene was read but the file could not be written: the toast says so.
TEST_F(scenes_page_test, a_file_that_cannot_be_written_says_so) {
    const QString path = dir.filePath("no such folder/scene.scn");
    dialogs.save_paths = {path};
    choose(1);
    press(scene_export);
    ASSERT_TRUE(run_until([&] { return test::toast_text().startsWith("SAVING"); }));
    EXPECT_EQ(test::toast_text(),
              QString("SAVING THE FILE FAILED! (cannot create the file: No such file or "
                      "directory)"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + ".part"));
}

// One transfer at a time: a second export does nothing, an import says why it
// waits; the running export ends as if alone.
TEST_F(scenes_page_test, export_during_an_export_does_nothing) {
    dialogs.save_paths = {dir.filePath("first.scn")};
    choose(3);
    press(scene_export);
    ASSERT_TRUE(busy_shown());
    press(scene_export); // the overlay takes the click
    scenes()->choose_scene(5);
    scenes()->button(scene_export)->click(); // the overlay gone, the press reaches the page
    EXPECT_TRUE(test::toast_text().isEmpty());
    scenes()->button(scene_import)->click();
    EXPECT_EQ(test::toast_text(), QString("An export is running, please wait!"));
    EXPECT_EQ(dialogs.open_asks, 0);
    ASSERT_TRUE(run_until([&] { return QFile::exists(dir.filePath("first.scn")); }));
    for (const vk_test::bytes& f : sent_of(90))
        EXPECT_EQ(f[3], 3);
    EXPECT_EQ(dialogs.save_asks, 1);
}

// The call reads the stored scene first. While the read runs, the preview
// offers the recall without it; cancel sends nothing; either stops the read.
TEST_F(scenes_page_test, the_recall_without_preview_does_not_wait_for_the_read) {
    confirm_modes = true;
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct);
        port->sent.clear();
        toast_hide();
        choose(4);
        press(scene_call);
        recall_preview_panel* panel = scenes()->preview();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->current_stage(), recall_preview_panel::stage::reading);
        EXPECT_EQ(panel->count_label()->text(), QString("Reading scene 4 from the mixer..."));
        EXPECT_TRUE(panel->direct_button()->isVisible());
        EXPECT_FALSE(panel->confirm_button()->isVisible());
        EXPECT_FALSE(busy_shown());
        test::click(direct ? panel->direct_button() : panel->cancel_button());
        const size_t reads = sent_of(90).size();
        EXPECT_TRUE(run_until([&] { return scenes()->preview() == nullptr; }));
        step();
        EXPECT_EQ(sent_of(1).size(), direct ? 1u : 0u);
        if (direct) {
            EXPECT_EQ(sent_of(1)[0][3], 4);
            EXPECT_TRUE(run_until([] { return test::toast_text() == "Call success!"; }));
        }
        EXPECT_EQ(sent_of(90).size(), reads); // the read stopped
        EXPECT_FALSE(desk().files.exporting());
    }
}

// A scene the mixer does not give up: the preview says so and still offers
// the recall, with no toast of a failed export.
TEST_F(scenes_page_test, a_failed_read_offers_the_recall_without_preview) {
    stored.silent = true;
    choose(3);
    press(scene_call);
    recall_preview_panel* panel = scenes()->preview();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(
        run_until([&] { return panel->current_stage() == recall_preview_panel::stage::failed; }));
    EXPECT_EQ(panel->count_label()->text(),
              QString("The scene could not be read from the mixer, so there is no preview."));
    EXPECT_TRUE(panel->direct_button()->isVisible());
    EXPECT_FALSE(panel->confirm_button()->isVisible());
    EXPECT_TRUE(test::toast_text().isEmpty());
    EXPECT_TRUE(sent_of(1).empty());
    confirm_modes = true;
    test::click(panel->direct_button());
    step();
    ASSERT_EQ(sent_of(1).size(), 1u);
    EXPECT_EQ(sent_of(1)[0][3], 3);
    EXPECT_TRUE(run_until([] { return test::toast_text() == "Call success!"; }));
}

// Every text of the preview comes from the translation table: the progress,
// the count, the channel and parameter names, the buttons.
TEST_F(scenes_page_test, the_preview_speaks_the_language_of_the_interface) {
    const uint16_t fader = param_id_of(kind_input, 0, input_fn::fader);
    struct lang_case {
        const char* lang;
        QString reading, count, heading, line, direct;
    };
    const lang_case cases[] = {
        {"en", "Reading scene 2 from the mixer...", "1 parameter changes on 1 channel", "CH1",
         "fader: ", "Recall without preview"},
        {"zh-cn", "正在从调音台读取场景2...", "1个参数改变, 涉及1个通道", "通道1",
         "推子: ", "不预览直接调用"},
    };
    for (const lang_case& c : cases) {
        SCOPED_TRACE(c.lang);
        tr_set_locale(c.lang);
        stored.image = table_snapshot(table);
        stored.image[fader] = static_cast<uint16_t>(table.param_get(fader) + 100);
        choose(2);
        press(scene_call);
        recall_preview_panel* panel = scenes()->preview();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->count_label()->text(), c.reading);
        EXPECT_EQ(panel->direct_button()->label()->text(), c.direct);
        ASSERT_TRUE(run_until(
            [&] { return panel->current_stage() == recall_preview_panel::stage::ready; }));
        EXPECT_EQ(panel->count_label()->text(), c.count);
        EXPECT_TRUE(panel->list_label()->text().contains("<b>" + c.heading + "</b>"));
        EXPECT_TRUE(panel->list_label()->text().contains(c.line))
            << panel->list_label()->text().toStdString();
        EXPECT_EQ(panel->confirm_button()->label()->text(), ui_tr("确认"));
        test::click(panel->cancel_button());
        ASSERT_TRUE(run_until([&] { return scenes()->preview() == nullptr; }));
    }
}

// With the preview turned off in the system view, the call goes out at once;
// the choice is kept in the settings file.
TEST_F(scenes_page_test, the_preview_turned_off_in_the_system_view_calls_at_once) {
    show_entry(4);
    check_box* box = system_page()->recall_preview_box();
    EXPECT_TRUE(box->isChecked());
    test::click(box);
    EXPECT_FALSE(settings_read_recall_preview(ini));
    show_entry(0);
    choose(2);
    press(scene_call);
    EXPECT_EQ(scenes()->preview(), nullptr);
    step();
    ASSERT_EQ(sent_of(1).size(), 1u);
    EXPECT_EQ(sent_of(1)[0][3], 2);
    EXPECT_TRUE(sent_of(90).empty());

    ui_show_page(page_home, 0);
    open_settings();
    show_entry(4);
    EXPECT_FALSE(box->isChecked());
    // A setting that cannot be stored says so and the box goes back.
    ini = dir.filePath("missing/nativecfg.ini");
    test::click(box);
    EXPECT_EQ(test::toast_text(), QString("Cannot save the setting!"));
    EXPECT_FALSE(box->isChecked());
}

// Edge cases of the file's content, imported into scene 4.
TEST_F(scenes_page_test, imports_by_the_files_content) {
    const std::string data20 = "0005ABCD0007BEEF1234";
    struct import_case {
        const char* name;
        std::string json;
        QString toast;
        std::map<int, uint16_t> values; // the rest is 0
    };
    const std::vector<import_case> cases = {
        {"type 0x27",
         edited_file([](cJSON* root, cJSON*) {
             cJSON_ReplaceItemInObject(root, "type", cJSON_CreateString("0x27"));
         }),
         "WRONG DEVICE CODE! (device code and type in the file: 0xE002 0x27)",
         {}},
        {"data the number 0",
         edited_file([](cJSON*, cJSON* scene) { set_data(scene, cJSON_CreateNumber(0), 0); }),
         "IMPORT SUCCESS!",
         {}},
        {"data of 20 characters",
         edited_file([&](cJSON*, cJSON* scene) {
             set_data(scene, cJSON_CreateString(data20.c_str()), crc_of(data20));
         }),
         "IMPORT SUCCESS!",
         {{5, 0xABCD}, {7, 0xBEEF}}},
    };
    for (const import_case& c : cases) {
        SCOPED_TRACE(c.name);
        stored.image.fill(0x5555);
        port->sent.clear();
        toast_hide();
        dialogs.open_paths = {QString::fromStdString(write_file("in.scn", c.json))};
        choose(4);
        press(scene_import);
        ASSERT_TRUE(run_until([&] { return test::toast_text() == c.toast; }));
        if (c.toast != "IMPORT SUCCESS!") {
            EXPECT_TRUE(sent_of(91).empty());
            EXPECT_EQ(stored.image[0], 0x5555);
            continue;
        }
        for (int id = 0; id < param_count; ++id) {
            const auto it = c.values.find(id);
            ASSERT_EQ(stored.image[id], it != c.values.end() ? it->second : 0) << id;
        }
        EXPECT_EQ(stored.name, "From file");
        for (const vk_test::bytes& f : sent_of(91))
            EXPECT_EQ(f[3], 4);
        // The mode names are read again.
        EXPECT_TRUE(run_until([&] { return !sent_of(4).empty(); }));
    }
}

} // namespace
} // namespace vk
