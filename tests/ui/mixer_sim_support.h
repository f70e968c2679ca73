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

#include "tools/mixer_session/mixer_session.h"
#include "ui/device_list_page.h"
#include "ui/loading_overlay.h"
#include "ui/nav_bar.h"
#include "ui/toast.h"

namespace vk::test {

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

    // A write the simulator received: the frame's number, the id, the value.
    struct received_write {
        int frame;
        int id;
        int value;
    };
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

    std::unique_ptr<mixer_session> session;

private:
    QFont font_;
};

} // namespace vk::test
