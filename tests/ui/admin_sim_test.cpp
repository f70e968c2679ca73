// The network view, the password, lock and factory-reset dialogs and the
// channel copy of the program connected to a simulated mixer on loopback:
// each change reaches the mixer and comes back, a locked mixer holds the
// program back, and no password typed anywhere shows in the program's
// output, in the simulator's trace or in a file.
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "app/application.h"
#include "app/options.h"
#include "mixer_sim_support.h"
#include "model/app_state.h"
#include "model/frame_command.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "model/rx_frame.h"
#include "pages/mixer/layer_page.h"
#include "pages/settings/address_block.h"
#include "pages/settings/admin_dialogs.h"
#include "pages/settings/copy_page.h"
#include "pages/settings/network_page.h"
#include "pages/settings/setting_page.h"
#include "pages/settings/settings_state.h"
#include "pages/settings/ssid_picker.h"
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

constexpr int entry_copy = 1;
constexpr int entry_network = 2;
constexpr int entry_system = 4;
// The view of each entry of the settings menu.
constexpr int entry_pages[] = {page_set_mode, page_set_copy, page_network, page_set_lang,
                               page_set_sys};

// How a text reaches the entry of a field: typed (an input method commits
// it) or pasted from the clipboard with Ctrl+V.
enum class entry_way { typed, pasted };

// The working and temporary folders moved to `path` while it lives.
struct folders_moved {
    explicit folders_moved(const QString& path) {
        QDir::setCurrent(path);
        qputenv("TMPDIR", path.toUtf8());
    }
    ~folders_moved() {
        QDir::setCurrent(cwd);
        qputenv("TMPDIR", tmp);
    }
    const QString cwd = QDir::currentPath();
    const QByteArray tmp = qgetenv("TMPDIR");
};

// Standard output captured while it lives, unless taken earlier.
// Captures the program's standard output. Test failures reported while it
// captures are printed there too, so they are passed on to standard error
// when the test has failed.
struct stdout_capture {
    stdout_capture() { testing::internal::CaptureStdout(); }
    ~stdout_capture() {
        if (!taken) pass_on_failures(testing::internal::GetCapturedStdout());
    }
    static void pass_on_failures(const std::string& out) {
        if (testing::Test::HasFailure()) std::fputs(out.c_str(), stderr);
    }
    std::string take() {
        taken = true;
        return testing::internal::GetCapturedStdout();
    }
    bool taken = false;
};

class admin_sim_test : public test::mixer_sim_fixture {
protected:
    // Waits until no toast or message box stands in front (they take every
    // click while they show), then clicks `w` as a user does.
    void press(QWidget* w) {
        ASSERT_TRUE(mixer_session::run_until(
            [] {
                const toast_layer* t = toast_layer_get();
                return (t == nullptr || !t->isVisible()) &&
                       test::message_text(ui_surface()).isEmpty();
            },
            wait_ms));
        mixer_session::click(w);
    }
    // Shows the settings view of menu entry `entry` through the navigation bar.
    void open_view(int entry) {
        press(bar()->tab(nav_tab_settings));
        ASSERT_TRUE(
            mixer_session::run_until([] { return ui_current_page_id() == page_setting; }, wait_ms));
        press(shell()->entry(entry));
        ASSERT_TRUE(mixer_session::run_until(
            [&] { return view_switcher_current_id(shell()->views()) == entry_pages[entry]; },
            wait_ms));
    }
    setting_view* shell() const {
        return page_of<setting_view>::view(mixer_session::page(page_setting));
    }
    template <class View> View* view(int id) const {
        return page_of<View>::view(view_switcher_page(shell()->views(), id));
    }
    admin_dialogs& dialogs() const { return session->app().settings_pages()->dialogs(); }
    // Clicks `field` and types `text` into the entry it opens.
    void enter_text(QWidget* field, const QString& text) {
        put_text(field, text, entry_way::typed);
    }
    // Clicks `field`, puts `text` into the entry it opens the way given and
    // presses Enter.
    void put_text(QWidget* field, const QString& text, entry_way way) {
        press(field);
        QLineEdit* box = text_entry_box();
        ASSERT_TRUE(box != nullptr && box->isVisible());
        if (way == entry_way::typed) {
            test::type_and_enter(box, text);
            return;
        }
        QGuiApplication::clipboard()->setText(text);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // The network view, shown with the mixer's three answers in (entered
    // once; the answers would undo what a test changes before they come),
    // on its station side when `station`.
    network_view* show_network(bool station) {
        const bool shown = ui_current_page_id() == page_setting &&
                           view_switcher_current_id(shell()->views()) == page_network;
        if (!shown) {
            int answers = 0;
            session->app().engine().set_frame_tap([&](const rx_frame& f) {
                if (f.command() == cmd_kv_query) ++answers;
            });
            open_view(entry_network);
            EXPECT_TRUE(mixer_session::run_until([&] { return answers >= 3; }, wait_ms));
            session->app().engine().set_frame_tap({});
        }
        network_view* v = view<network_view>(page_network);
        press(station ? v->station_option() : v->ap_option());
        return v;
    }
    // The SSID picker with the scanned networks listed.
    ssid_picker& show_picker(size_t networks) {
        network_view* v = show_network(true);
        press(v->wifi_state());
        press(v->picker().refresh_button());
        EXPECT_TRUE(mixer_session::run_until(
            [&] {
                const auto& entries = v->picker().entries();
                return entries.size() == networks && entries[0]->isVisible();
            },
            wait_ms));
        return v->picker();
    }
    system_view* show_system() {
        open_view(entry_system);
        return view<system_view>(page_set_sys);
    }
    // The key=value commands the simulator received so far.
    int kv_commands_in() {
        const std::string stats = sim("stats");
        const size_t at = stats.find("kv_commands=");
        return at == std::string::npos ? -1 : std::stoi(stats.substr(at + 12));
    }
    bool sim_shows(const std::string& line, const std::string& answer) {
        return mixer_session::run_until([&] { return sim(line) == answer; }, wait_ms);
    }
    void change_password(const QString& current, const QString& fresh) {
        open_view(entry_system);
        press(view<system_view>(page_set_sys)->password_button());
        password_dialog& d = dialogs().password();
        ASSERT_TRUE(d.is_open());
        enter_text(d.at(password_dialog::current), current);
        enter_text(d.at(password_dialog::fresh), fresh);
        enter_text(d.at(password_dialog::confirm), fresh);
        press(d.change_button());
        ASSERT_TRUE(toast_shows("change password success!"));
        EXPECT_FALSE(d.is_open());
    }
    // Types `password` into the lock dialog and presses its action button.
    void lock_action(const QString& password) {
        enter_text(dialogs().lock().password(), password);
        press(dialogs().lock().action_button());
    }
    // Frames the simulator received so far.
    int frames_in() {
        const std::string stats = sim("stats");
        const size_t at = stats.find("frames_in=");
        return at == std::string::npos ? -1 : std::stoi(stats.substr(at + 10));
    }
    bool locked_form_shows() {
        return mixer_session::run_until(
            [&] { return dialogs().lock().is_open() && dialogs().lock().unlock_mode(); }, wait_ms);
    }
};

TEST_F(admin_sim_test, a_fixed_wired_address_reaches_the_mixer_and_comes_back) {
    start({"--meters", "0"});
    open_view(entry_network);
    network_view* v = view<network_view>(page_network);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(mixer_session::run_until(
        [&] { return v->wired().at(address_block::ip)->value() == "127.0.0.1"; }, wait_ms));
    ASSERT_TRUE(v->wired().dhcp()->isChecked());
    press(v->wired().dhcp());
    const std::vector<std::string> fixed = {"127.0.0.50", "255.0.0.0", "127.0.0.2", "127.0.0.3"};
    for (int f = 0; f < address_block::field_count; ++f)
        enter_text(v->wired().at(static_cast<address_block::field>(f)),
                   QString::fromStdString(fixed[static_cast<size_t>(f)]));
    press(v->wired_ok());
    EXPECT_TRUE(sim_shows("kv ETH_IP", "ETH_IP=127.0.0.50"));
    EXPECT_EQ(sim("kv ETH_DHCP"), "ETH_DHCP=off");
    EXPECT_EQ(sim("kv ETH_DNS"), "ETH_DNS=127.0.0.3");

    // Read back: the view forgets nothing of its own and shows the mixer's.
    v->wired().at(address_block::ip)->set_value("0.0.0.0");
    open_view(entry_system);
    open_view(entry_network);
    EXPECT_TRUE(mixer_session::run_until(
        [&] { return v->wired().at(address_block::ip)->value() == "127.0.0.50"; }, wait_ms));
    EXPECT_FALSE(v->wired().dhcp()->isChecked());
    EXPECT_EQ(v->wired().at(address_block::netmask)->value(), "255.0.0.0");
}

// A new password, then lock and unlock with it; a wrong one is refused by
// the mixer with "fail!" and the program stays locked.
TEST_F(admin_sim_test, change_the_password_then_lock_and_unlock_with_it) {
    start({"--meters", "0", "--password", "1234"});
    change_password("1234", "5678");
    EXPECT_EQ(sim("password"), "password=5678");

    press(view<system_view>(page_set_sys)->lock_button());
    ASSERT_TRUE(dialogs().lock().is_open());
    lock_action("5678");
    ASSERT_TRUE(locked_form_shows());
    EXPECT_EQ(sim("get 2291"), "2291 1");
    EXPECT_TRUE(session->app().table().panel_locked());

    lock_action("0000");
    EXPECT_TRUE(toast_shows("fail!"));
    EXPECT_EQ(sim("get 2291"), "2291 1");
    EXPECT_TRUE(dialogs().lock().is_open());

    lock_action("5678");
    EXPECT_TRUE(mixer_session::run_until([&] { return !dialogs().lock().is_open(); }, wait_ms));
    EXPECT_EQ(sim("get 2291"), "2291 0");
    EXPECT_FALSE(session->app().table().panel_locked());
}

TEST_F(admin_sim_test, a_factory_reset_restores_the_mixer_and_the_program_follows) {
    const uint16_t fader = param_id_of(kind_input, 3, input_fn::fader);
    start({"--meters", "0"}, {"kv DEVNAME Front of House", "kv ETH_DHCP off"});
    const int factory = session->sim_value(fader);
    sim("set " + std::to_string(fader) + " " + std::to_string(factory + 50));
    param_table& table = session->app().table();
    ASSERT_TRUE(
        mixer_session::run_until([&] { return table.param_get(fader) == factory + 50; }, wait_ms));
    open_view(entry_system);
    press(view<system_view>(page_set_sys)->reset_button());
    reset_dialog& d = dialogs().reset();
    ASSERT_TRUE(d.is_open());
    press(d.confirm_button());
    EXPECT_TRUE(toast_shows(
        "Factory settings restored successfully!\nThe device will restart automatically."));
    EXPECT_FALSE(d.is_open());
    EXPECT_EQ(session->sim_value(fader), factory);
    EXPECT_EQ(sim("kv ETH_DHCP"), "ETH_DHCP=on");
    EXPECT_TRUE(
        mixer_session::run_until([&] { return table.param_get(fader) == factory; }, wait_ms));
}

TEST_F(admin_sim_test, input_1_copied_onto_inputs_2_to_4_at_the_mixer) {
    const auto id = [](int n, int f) { return std::to_string(param_id_of(kind_input, n, f)); };
    start({"--meters", "0"},
          {"set " + id(0, input_fn::fader) + " 900", "set " + id(0, input_fn::preamp_gain) + " 30",
           "set " + id(0, input_fn::hpf_freq) + " 120",
           "set " + id(0, input_fn::band_first + 2) + " 640",
           "set " + id(0, input_fn::mute) + " 1"});
    open_view(entry_copy);
    copy_view* v = view<copy_view>(page_set_copy);
    ASSERT_NE(v, nullptr);
    for (int n : {1, 2, 3})
        press(v->input_cell(n));
    press(v->input_copy());
    EXPECT_EQ(v->input_status()->text(), QString("Copying..."));
    ASSERT_TRUE(mixer_session::run_until(
        [&] { return v->input_status()->text() == "Copy finished!"; }, wait_ms));
    for (int f = 0; f < input_fn::count; ++f) {
        const int source = session->sim_value(std::stoi(id(0, f)));
        for (int n : {1, 2, 3})
            EXPECT_EQ(session->sim_value(std::stoi(id(n, f))), source)
                << "input " << n << " f " << f;
    }
    EXPECT_EQ(session->sim_value(std::stoi(id(2, input_fn::fader))), 900);
}

// A mixer locked from its own panel: the program shows the unlock form and
// its panel keys, encoders and meters do nothing until the mixer unlocks.
TEST_F(admin_sim_test, a_locked_mixer_holds_the_program_back) {
    start({"--meters", "0"});
    mixer_session::show(page_home_layer, 0, 200);
    int meter_answers = 0;
    session->app().engine().set_frame_tap([&](const rx_frame& f) {
        if (f.command() != 6) return;
        for (size_t i = 0; i < f.pair_count(); ++i)
            if (param_is_meter(f.pair_id(i))) ++meter_answers;
    });
    ASSERT_TRUE(mixer_session::run_until([&] { return meter_answers > 0; }, wait_ms));

    sim("lock on");
    ASSERT_TRUE(locked_form_shows());
    sim("key 6"); // home
    sim("key 0"); // recall mode 1
    sim("encoder 0 5");
    // The mixer's next push arrives after the keys: by then they were ignored.
    const uint16_t marker = param_id_of(kind_output, 0, output_fn::delay);
    sim("set " + std::to_string(marker) + " 7");
    ASSERT_TRUE(mixer_session::run_until(
        [&] { return session->app().table().param_get(marker) == 7; }, wait_ms));
    meter_answers = 0;
    // Two more frames of the once-a-second poll later, still no meter was
    // asked for (the meters ask many times a second when they may).
    const int before = frames_in();
    ASSERT_TRUE(mixer_session::run_until([&] { return frames_in() >= before + 2; }, wait_ms));
    EXPECT_EQ(meter_answers, 0);
    EXPECT_EQ(ui_current_page_id(), page_home_layer);
    EXPECT_EQ(sim("mode"), "mode 1");

    sim("lock off");
    EXPECT_TRUE(mixer_session::run_until([&] { return !dialogs().lock().is_open(); }, wait_ms));
    EXPECT_TRUE(mixer_session::run_until([&] { return meter_answers > 0; }, wait_ms));
    sim("key 6");
    EXPECT_TRUE(
        mixer_session::run_until([] { return ui_current_page_id() == page_home; }, wait_ms));
    session->app().engine().set_frame_tap({});
}

// Every field whose text travels in a key=value command, given a text with
// line breaks typed or pasted: the program refuses it with a message and the
// mixer receives nothing (a pasted device name once switched the mixer's
// network set-up). A scanned network name with a line break is refused the
// same way.
TEST_F(admin_sim_test, no_field_sends_a_text_with_a_line_break) {
    start({"--meters", "0", "--password", "Pw1234"}, {"networks Studio|Lobby\\nETH_DHCP=off"});
    const std::vector<std::string> watched = {
        "password",     "get 2291",   "kv DEVNAME", "kv ETH_DHCP", "kv ETH_IP", "kv WIFI_MODE",
        "kv WIFI_DHCP", "kv AP_SSID", "kv AP_KEY",  "kv STA_SSID", "kv STA_KEY"};
    const auto mixer_settings = [&] {
        std::vector<std::string> out;
        for (const std::string& line : watched)
            out.push_back(sim(line));
        return out;
    };
    const std::vector<std::string> before = mixer_settings();
    const QString refused = "Line breaks and NUL characters are not allowed.";
    // Texts with line breaks that fit each field's length.
    const QString settings_text = "S\nETH_DHCP=off\nETH_IP=10.9.8.7";
    const QString password_text = "Pw\nX=1";
    const QString lock_text = "Pw\nLOCK=OFF";
    const QString no_spaces = "Password cannot contain spaces.";
    const auto address = [&](address_block& (network_view::*block)() const, bool station,
                             address_block::field f) {
        network_view* v = show_network(station);
        address_block& b = (v->*block)();
        if (b.dhcp()->isChecked()) press(b.dhcp());
        return b.at(f);
    };
    const auto password_field = [&](password_dialog::field f) {
        press(show_system()->password_button());
        return dialogs().password().at(f);
    };
    struct field_case {
        const char* name;
        QString text;
        std::function<QWidget*()> show; // shows the form, returns the field
        std::function<void()> send;     // the form's button; none: Enter sends
        QString message;                // what the program says; empty: nothing
        std::function<void()> close;    // closes the form; none: nothing to close
    };
    const field_case cases[] = {
        {"device name",
         settings_text,
         [&] { return show_system()->device_name_field(); },
         {},
         refused,
         {}},
        {"access point name",
         settings_text,
         [&] { return show_network(false)->ap_name(); },
         [&] { press(view<network_view>(page_network)->ap_ok()); },
         refused,
         {}},
        {"access point key",
         settings_text,
         [&] { return show_network(false)->ap_key(); },
         [&] { press(view<network_view>(page_network)->ap_ok()); },
         refused,
         {}},
        {"station key",
         settings_text,
         [&] {
             ssid_picker& picker = show_picker(2);
             press(picker.entries()[0]);
             return picker.password();
         },
         [&] { press(view<network_view>(page_network)->picker().confirm_button()); },
         refused,
         {}},
        // An address field takes only a dotted address: anything else is
        // dropped without a word.
        {"wired address",
         settings_text,
         [&] { return address(&network_view::wired, false, address_block::ip); },
         {},
         {},
         {}},
        {"station address",
         settings_text,
         [&] { return address(&network_view::station, true, address_block::dns); },
         {},
         {},
         {}},
        {"current password",
         password_text,
         [&] { return password_field(password_dialog::current); },
         {},
         no_spaces,
         [&] { press(dialogs().password().cancel_button()); }},
        {"new password",
         password_text,
         [&] { return password_field(password_dialog::fresh); },
         {},
         no_spaces,
         [&] { press(dialogs().password().cancel_button()); }},
        {"confirmed password",
         password_text,
         [&] { return password_field(password_dialog::confirm); },
         {},
         no_spaces,
         [&] { press(dialogs().password().cancel_button()); }},
        {"lock password", lock_text,
         [&] {
             press(show_system()->lock_button());
             return dialogs().lock().password();
         },
         [&] { press(dialogs().lock().action_button()); }, refused,
         [&] { press(dialogs().lock().cancel_button()); }},
    };
    for (const field_case& c : cases) {
        for (entry_way way : {entry_way::typed, entry_way::pasted}) {
            SCOPED_TRACE(std::string(c.name) + (way == entry_way::typed ? " typed" : " pasted"));
            // A clipboard from another program may hold CR LF line ends.
            QString text = c.text;
            if (way == entry_way::pasted) text.replace("\n", "\r\n");
            put_text(c.show(), text, way);
            if (c.send) c.send();
            if (c.message.isEmpty()) {
                EXPECT_TRUE(test::toast_text().isEmpty());
            } else {
                EXPECT_TRUE(toast_shows(c.message)) << test::toast_text().toStdString();
            }
            toast_hide();
            if (c.close) c.close();
        }
    }
    ssid_picker& picker = show_picker(2);
    press(picker.entries()[1]);
    press(picker.confirm_button());
    EXPECT_TRUE(toast_shows(refused));
    toast_hide();

    // A good name goes out after them all: once it is in, so would they be.
    put_text(show_system()->device_name_field(), "Checked", entry_way::pasted);
    EXPECT_TRUE(sim_shows("kv DEVNAME", "DEVNAME=Checked"));
    EXPECT_EQ(kv_commands_in(), 1);
    std::vector<std::string> after = mixer_settings();
    after[2] = before[2];
    EXPECT_EQ(after, before);
}

// With every key=value answer of the mixer damaged in one byte, switching
// between the system and network views brings the access point's and the
// station's keys in frames whose CRC fails: the -pr dump prints none of
// their bytes.
TEST_F(admin_sim_test, damaged_answers_show_no_key_in_the_received_dump) {
    start({"--meters", "0"}, {"kv AP_KEY Ap9Secret7", "kv STA_KEY Sta5Key8"});
    stdout_capture capture;
    main_option_pass({"vkm50", "-pr", "1"}, session->app().state());
    ASSERT_EQ(sim("faults corrupt=1 cmd=57").rfind("loss=", 0), 0u) << sim("faults");
    ASSERT_EQ(sim("faultcounts clear").rfind("frames=", 0), 0u);
    const int rounds = 3;
    for (int round = 0; round < rounds; ++round) {
        open_view(entry_system);
        open_view(entry_network);
    }
    // Each round asks four times (the system view once, the network view
    // three times); every answer went out damaged before the faults stop.
    ASSERT_TRUE(mixer_session::run_until(
        [&] {
            const std::string counts = sim("faultcounts");
            const size_t at = counts.find("corrupted=");
            return at != std::string::npos && std::stoi(counts.substr(at + 10)) >= 4 * rounds;
        },
        wait_ms));
    sim("faults off");
    // The answers of a clean entry come after the damaged ones.
    open_view(entry_system);
    open_view(entry_network);
    network_view* v = view<network_view>(page_network);
    EXPECT_TRUE(
        mixer_session::run_until([&] { return v->ap_key()->value() == "Ap9Secret7"; }, wait_ms));

    const std::string out = capture.take();
    stdout_capture::pass_on_failures(out);
    EXPECT_NE(out.find(" bytes] ts: "), std::string::npos);
    for (const char* secret : {"Ap9Secret7", "Sta5Key8"}) {
        SCOPED_TRACE(secret);
        const QByteArray hex = QByteArray(secret).toHex().toUpper();
        // Any four bytes of the key in a row.
        for (int at = 0; at + 8 <= hex.size(); at += 2)
            EXPECT_EQ(out.find(hex.mid(at, 8).toStdString()), std::string::npos) << at;
    }
}

// Every password typed in the dialogs and the network view goes to the mixer,
// yet none shows in the program's output with -ps 1 -pr 1, in the
// simulator's --verbose trace or in any file the program writes (its working
// and temporary folders are fresh ones here).
TEST_F(admin_sim_test, no_typed_password_shows_in_output_traces_or_files) {
    QTemporaryDir work, traces;
    ASSERT_TRUE(work.isValid() && traces.isValid());
    const folders_moved moved(work.path());
    const QString trace = traces.filePath("sim.txt");
    start({"--meters", "0", "--verbose", "--password", "Qz7Lk2"}, {}, "en", trace);
    app_state& state = session->app().state();
    stdout_capture capture;
    main_option_pass({"vkm50", "-ps", "1", "-pr", "1"}, state);
    ASSERT_TRUE(state.dumps.dump_sent && state.dumps.dump_received);

    change_password("Qz7Lk2", "Xy8Mn4");
    press(view<system_view>(page_set_sys)->lock_button());
    lock_action("Xy8Mn4");
    ASSERT_TRUE(locked_form_shows());
    lock_action("Wv3Bt6");
    EXPECT_TRUE(toast_shows("fail!"));
    lock_action("Xy8Mn4");
    ASSERT_TRUE(mixer_session::run_until([&] { return !dialogs().lock().is_open(); }, wait_ms));

    open_view(entry_network);
    network_view* v = view<network_view>(page_network);
    enter_text(v->ap_key(), "Ap9Secret7");
    press(v->ap_ok());
    EXPECT_TRUE(sim_shows("kv AP_KEY", "AP_KEY=Ap9Secret7"));
    // The mixer's answer to the save (its message) is in before the mode is
    // switched, so its WIFI_MODE=ap cannot switch it back.
    ASSERT_TRUE(mixer_session::run_until([] { return !test::message_text(ui_surface()).isEmpty(); },
                                         wait_ms));
    press(v->station_option());
    press(v->wifi_state());
    press(v->picker().refresh_button());
    ASSERT_TRUE(mixer_session::run_until(
        [&] { return !v->picker().entries().empty() && v->picker().entries()[0]->isVisible(); },
        wait_ms));
    press(v->picker().entries()[0]);
    enter_text(v->picker().password(), "Sta5Key8");
    press(v->picker().confirm_button());
    EXPECT_TRUE(sim_shows("kv STA_KEY", "STA_KEY=Sta5Key8"));
    // The mixer's answers carry the access point's key back.
    open_view(entry_system);
    open_view(entry_network);
    EXPECT_TRUE(
        mixer_session::run_until([&] { return v->ap_key()->value() == "Ap9Secret7"; }, wait_ms));
    EXPECT_TRUE(text_entry_box()->text().isEmpty());

    const std::string out = capture.take();
    stdout_capture::pass_on_failures(out);
    session.reset();
    QFile sim_trace(trace);
    ASSERT_TRUE(sim_trace.open(QIODevice::ReadOnly));
    const std::string sim_out = sim_trace.readAll().toStdString();
    EXPECT_NE(out.find("S: 80"), std::string::npos);
    EXPECT_NE(out.find("R: 80"), std::string::npos);
    EXPECT_NE(sim_out.find("rx "), std::string::npos);
    for (const char* secret : {"Qz7Lk2", "Xy8Mn4", "Wv3Bt6", "Ap9Secret7", "Sta5Key8"}) {
        SCOPED_TRACE(secret);
        const std::string hex = QByteArray(secret).toHex().toUpper().toStdString();
        EXPECT_EQ(out.find(secret), std::string::npos);
        EXPECT_EQ(out.find(hex), std::string::npos);
        EXPECT_EQ(sim_out.find(secret), std::string::npos);
        QDirIterator files(work.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            const QByteArray bytes = file.readAll();
            EXPECT_FALSE(bytes.contains(secret) || bytes.contains(QByteArray(secret).toHex()))
                << file.fileName().toStdString();
        }
    }
}

} // namespace
} // namespace vk
