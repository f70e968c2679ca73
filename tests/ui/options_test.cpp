/*
 * Checks the two passes over the command line: the early one, which can wait for the datacenter or
 * write presets and quit, and the main one, which fills app_state. Both are called directly with
 * their printed output captured, and hooks take the place of the early pass's real work. A last
 * test starts the built program to see that a failed main pass becomes its exit code.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/options.h"

namespace {

using args_t = std::vector<std::string>;

// An argument list, program name first, and the state expected after the main pass. The flags and
// the log level are checked even when ok is false.
struct option_case {
    args_t args;
    bool ok;
    bool dump_sent, dump_received, nav_bar;
    int log_level;
};

class main_options : public ::testing::TestWithParam<option_case> {};

TEST_P(main_options, set_the_state) {
    const option_case& c = GetParam();
    vk::app_state state;
    testing::internal::CaptureStdout();
    const auto result = vk::main_option_pass(c.args, state);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result.ok, c.ok);
    EXPECT_EQ(state.dumps.dump_sent, c.dump_sent);
    EXPECT_EQ(state.dumps.dump_received, c.dump_received);
    EXPECT_EQ(state.nav_bar_enabled, c.nav_bar);
    EXPECT_EQ(state.media_log_level, c.log_level);
    // rfind with position 0 matches at the start alone, so this line must come before other
    // output.
    EXPECT_EQ(out.rfind("parsing cmdline...\n", 0), 0u) << out;
    if (c.ok) {
        EXPECT_NE(out.find("parse cmdline finished!\n"), std::string::npos) << out;
    }
}

// Values stored before an unknown option stay: "-ps 1 -mkdefx" fails, yet dump_sent is true. It
// also shows that names match whole, not by prefix. "-ps abc" reads as 0 and leaves the dump off,
// while the 5 after -pr turns its dump on.
INSTANTIATE_TEST_SUITE_P(
    cases, main_options,
    ::testing::Values(
        // No arguments: bar shown, no dumps, media log level 2.
        option_case{{"vkm50"}, true, false, false, true, 2},
        option_case{{"vkm50", "-gbar", "0"}, true, false, false, false, 2},
        option_case{{"vkm50", "-gbar", "1"}, true, false, false, true, 2},
        option_case{{"vkm50", "-ps", "1", "-pr", "1"}, true, true, true, true, 2},
        option_case{{"vkm50", "-log6951", "3"}, true, false, false, true, 3},
        // atoi rules: leading blanks and sign, digits up to the first other character.
        option_case{{"vkm50", "-log6951", " +12abc"}, true, false, false, true, 12},
        option_case{{"vkm50", "-ps", "abc"}, true, false, false, true, 2},
        // A missing value counts as 0.
        option_case{{"vkm50", "-gbar"}, true, false, false, false, 2},
        // A value that begins with '-' is examined as an option in its turn.
        option_case{{"vkm50", "-ps", "-pr", "5"}, true, false, true, true, 2},
        option_case{{"vkm50", "-wdc", "-gbar", "0"}, true, false, false, false, 2},
        option_case{{"vkm50", "stray", "-ps", "1"}, true, true, false, true, 2},
        option_case{{"vkm50", "-xyz"}, false, false, false, true, 2},
        option_case{{"vkm50", "-ps", "1", "-mkdefx"}, false, true, false, true, 2}),
    [](const ::testing::TestParamInfo<option_case>& info) {
        // Named by index, since GoogleTest allows no dashes or blanks in test names.
        return "case" + std::to_string(info.index);
    });

TEST(main_options_unknown, names_the_argument_and_hints_usage) {
    vk::app_state state;
    testing::internal::CaptureStdout();
    const auto result = vk::main_option_pass({"vkm50", "-xyz"}, state);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result.unknown, "-xyz");
    EXPECT_NE(out.find("unknow parameter '-xyz'!\n"), std::string::npos);
    EXPECT_NE(out.find("usage: vkm50"), std::string::npos);
}

TEST(early_options, mkdef_quits_and_wdc_waits) {
    int presets = 0, waits = 0;
    vk::early_option_hooks hooks;
    // Counting hooks show what was called without writing files or waiting.
    hooks.write_presets = [&] { ++presets; };
    hooks.wait_datacenter = [&] {
        ++waits;
        return true;
    };
    testing::internal::CaptureStdout();
    // Options of the main pass are passed over here, without output or hook calls.
    EXPECT_EQ(vk::early_option_pass({"vkm50", "-ps", "1"}, hooks), vk::early_result::proceed);
    EXPECT_EQ(vk::early_option_pass({"vkm50", "-wdc", "-mkdef"}, hooks), vk::early_result::quit);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(presets, 1);
    EXPECT_EQ(waits, 1);
    // The capture spans both calls, so this also shows that the first call and the preset writing
    // print nothing.
    EXPECT_EQ(out, "waiting datacenter...\nok!\n");
}

TEST(early_options, failed_datacenter_wait_says_error_and_goes_on) {
    vk::early_option_hooks hooks;
    hooks.wait_datacenter = [] { return false; };
    testing::internal::CaptureStdout();
    // A failed wait does not stop the start: the result is the same as without the option.
    EXPECT_EQ(vk::early_option_pass({"vkm50", "-wdc"}, hooks), vk::early_result::proceed);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "waiting datacenter...\nerror!\n");
}

// The real program: an unknown option ends it with exit code 1 and the message.
TEST(program_options, unknown_option_exits_with_1) {
    QTemporaryDir dir;
    QProcess proc;
    proc.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets the program run without a display. The working directory and TMPDIR point into the
    // temporary directory, which is removed with its contents afterwards.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", dir.path());
    proc.setProcessEnvironment(env);
    proc.start(QStringLiteral(VKM50_BINARY), {"-gbar", "0", "-xyz"});
    ASSERT_TRUE(proc.waitForFinished(20000));
    // Checked before the code, which means something only if the process did not crash.
    EXPECT_EQ(proc.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(proc.exitCode(), 1);
    const QString out = QString::fromUtf8(proc.readAllStandardOutput());
    EXPECT_TRUE(out.contains("unknow parameter '-xyz'!")) << out.toStdString();
    EXPECT_FALSE(out.contains("parse cmdline finished!"));
}

} // namespace
