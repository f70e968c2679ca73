// The program connected to a simulated mixer on loopback (mixer_session), as
// the end-to-end tests of the pages run it: a fresh simulator per test, set up
// with control commands before the program connects through the device list.
#pragma once

#include <QApplication>
#include <QFont>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/param_table.h"
#include "pages/mixer/efx_page.h"
#include "pages/mixer/input_page.h"
#include "pages/mixer/layer_page.h"
#include "sim_harness.h"
#include "tools/mixer_session/mixer_session.h"
#include "ui/base/toast.h"
#include "ui/kit/navigation.h"
#include "ui/shell/device_list_page.h"
#include "ui/shell/loading_overlay.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/channel_strip.h"

namespace vk::test {

// One write the simulator received: the frame it came in and the pair.
struct received_write {
    int frame;
    int id;
    int value;
};

class mixer_sim_fixture : public ::testing::Test {
protected:
    // Generous: the machine may be loaded by other builds.
    static constexpr int wait_ms = 20000;

    void SetUp() override { font_ = QApplication::font(); }
    void TearDown() override {
        delete device_list_get();
        loading_overlay_close();
        session.reset();
        QApplication::setFont(font_);
        qputenv("VKM50_DISCOVERY", "127.0.0.1:9");
    }

    // Starts the simulator with `args` (its standard error into
    // `sim_error_file` when one is named), sets it up with `commands`, then
    // connects the program to it in `language`.
    void start(const QStringList& args, const std::vector<std::string>& commands = {},
               const char* language = "en", const QString& sim_error_file = {}) {
        session = std::make_unique<mixer_session>(args, sim_error_file);
        ASSERT_TRUE(session->sim_ready());
        for (const std::string& c : commands)
            ASSERT_EQ(session->sim_command(c).substr(0, 2), "ok") << c;
        std::string error;
        ASSERT_TRUE(session->connect(language, wait_ms, error)) << error;
    }

    nav_bar* bar() const { return dynamic_cast<nav_bar*>(nav_bar_get()); }

    // The simulator's answer to `line` without its leading "ok ".
    std::string sim(const std::string& line) {
        const std::string answer = session->sim_command(line);
        return answer.rfind("ok ", 0) == 0 ? answer.substr(3) : answer;
    }
    // Waits until the toast shows `text`.
    bool toast_shows(const QString& text) {
        return mixer_session::run_until(
            [&] {
                toast_layer* t = toast_layer_get();
                return t != nullptr && t->isVisible() && t->label()->text() == text;
            },
            wait_ms);
    }

    input_view* input() const { return input_page::view(mixer_session::page(page_input)); }
    layer_view* layers() const { return layer_page::view(mixer_session::page(page_home_layer)); }

    // Layer 1, then the ENTER button of input n's strip.
    void open_input(int n) {
        mixer_session::click(bar()->tab(nav_tab_layer1));
        ASSERT_TRUE(mixer_session::run_until([&] { return layers() != nullptr; }, wait_ms));
        mixer_session::click(layers()->strip_of(kind_input, n)->enter_button());
        ASSERT_EQ(ui_current_page_id(), page_input);
        ASSERT_EQ(input()->channel(), n);
    }
    efx_view* efx() const { return efx_page::view(mixer_session::page(page_efx)); }
    // Layer 3, then the ENTER button of effect n's strip.
    void open_effect(int n) {
        mixer_session::click(bar()->tab(nav_tab_layer3));
        ASSERT_TRUE(mixer_session::run_until([&] { return layers() != nullptr; }, wait_ms));
        mixer_session::click(layers()->strip_of(kind_effect, n)->enter_button());
        ASSERT_EQ(ui_current_page_id(), page_efx);
        ASSERT_EQ(efx()->channel(), n);
    }
    // The simulator's log of the writes it received ("writes"), in order.
    std::vector<received_write> sim_writes() {
        std::istringstream text(session->sim_command("writes").substr(2));
        std::vector<received_write> out;
        std::string word;
        while (text >> word) {
            received_write w{};
            if (std::sscanf(word.c_str(), "%d:%d=%d", &w.frame, &w.id, &w.value) == 3)
                out.push_back(w);
        }
        return out;
    }

    // The simulator's checksum of its whole table equals that of the
    // program's table: the two hold the same values.
    bool sim_agrees(const param_table& table) {
        std::vector<uint16_t> values(param_count);
        for (int id = 0; id < param_count; ++id)
            values[static_cast<size_t>(id)] = table.param_get(static_cast<uint16_t>(id));
        return sim("crc") == "crc=" + std::to_string(sim_table_checksum(values));
    }

    std::unique_ptr<mixer_session> session;

private:
    QFont font_;
};

} // namespace vk::test
