// vkm50ctl scene show and scene diff against the simulator: two exported
// scenes that differ in exactly three parameters diff to exactly those three
// lines (exit code 1), a scene diffs equal to itself (exit code 0) whether it
// is a file or a mode number, and show lists every parameter readably.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ctl_harness.h"
#include "model/param_names.h"
#include "model/param_vocab.h"
#include "model/translation.h"

namespace vk::test {
namespace {

struct ctl_scene_diff : ::testing::Test {
    sim_process sim{{"--quiet-media"}};
    QTemporaryDir dir;

    void SetUp() override {
        ASSERT_TRUE(sim.ready());
        ASSERT_TRUE(dir.isValid());
        // The expected lines in English, as the program prints them under LC_ALL=C.
        tr_init(language_pack);
        tr_set_locale("en");
    }
    QString path(const char* name) const { return dir.filePath(name); }
    ctl_result ctl(QStringList args) { return run_ctl(udp_args(sim) + args); }
};

TEST_F(ctl_scene_diff, two_scenes_differing_in_three_parameters_diff_to_those_three) {
    const uint16_t fader = param_id_of(kind_input, 2, input_fn::fader);
    const uint16_t gain =
        param_id_of(kind_input, 2, eq_band_fn(input_fn::band_first, 1, band_gain));
    const uint16_t delay = param_id_of(kind_output, 1, output_fn::delay);
    const std::string set_a = "poke " + std::to_string(fader) + " 800 " + std::to_string(gain) +
                              " 530 " + std::to_string(delay) + " 0";
    const std::string set_b = "poke " + std::to_string(fader) + " 900 " + std::to_string(gain) +
                              " 485 " + std::to_string(delay) + " 25";
    ASSERT_EQ(sim.command(set_a), "ok");
    ASSERT_EQ(sim.command("save 2"), "ok");
    ASSERT_EQ(sim.command(set_b), "ok");
    ASSERT_EQ(sim.command("save 3"), "ok");
    ASSERT_EQ(ctl({"scene", "export", "2", path("a.scn")}).exit_code, 0);
    ASSERT_EQ(ctl({"scene", "export", "3", path("b.scn")}).exit_code, 0);

    const ctl_result files = run_ctl({"scene", "diff", path("a.scn"), path("b.scn")});
    EXPECT_EQ(files.exit_code, 1) << files.err;
    const std::vector<std::string> expected = {
        param_change_text({fader, 800, 900}) + "  [id " + std::to_string(fader) + ": 800 → 900]",
        param_change_text({gain, 530, 485}) + "  [id " + std::to_string(gain) + ": 530 → 485]",
        param_change_text({delay, 0, 25}) + "  [id " + std::to_string(delay) + ": 0 → 25]",
    };
    EXPECT_EQ(files.out, expected);
    EXPECT_EQ(files.out[1].rfind("CH3 · EQ band 2 gain: ", 0), 0u) << files.out[1];

    // A file against the mixer's own scene it came from, and a mode against itself.
    for (const QStringList& same : {QStringList{path("a.scn"), "2"}, QStringList{"3", "3"}}) {
        const ctl_result r = ctl(QStringList{"scene", "diff"} + same);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    // A file that cannot be read is trouble (2), not a difference (1).
    const ctl_result missing = run_ctl({"scene", "diff", path("a.scn"), path("none.scn")});
    EXPECT_EQ(missing.exit_code, 2);
    EXPECT_NE(missing.err.find("none.scn"), std::string::npos) << missing.err;
}

TEST_F(ctl_scene_diff, show_lists_every_parameter_with_its_names_and_values) {
    const uint16_t fader = param_id_of(kind_input, 2, input_fn::fader);
    ASSERT_EQ(sim.command("poke " + std::to_string(fader) + " 800"), "ok");
    ASSERT_EQ(sim.command("save 2"), "ok");
    ASSERT_EQ(ctl({"scene", "export", "2", path("a.scn")}).exit_code, 0);
    const ctl_result r = run_ctl({"scene", "show", path("a.scn")});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(r.out.size(), 1u + param_count);
    const std::string& line = r.out[1 + fader];
    EXPECT_NE(line.find(std::to_string(fader) + "  CH3      fader "), std::string::npos) << line;
    EXPECT_NE(line.find(" 800  " + param_value_label(fader, 800)), std::string::npos) << line;

    const ctl_result missing = run_ctl({"scene", "show", path("none.scn")});
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_FALSE(missing.err.empty());
}

} // namespace
} // namespace vk::test
