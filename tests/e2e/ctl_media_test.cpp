// The folder walk of the player's USB disk through vkm50ctl: every file of the
// simulator's disk, depth first, each folder listed before its subfolders.
#include <gtest/gtest.h>

#include "ctl_harness.h"

namespace vk::test {
namespace {

TEST(ctl_media, ls_lists_the_simulators_files_depth_first) {
    sim_process sim;
    ASSERT_TRUE(sim.ready());
    const ctl_result r = run_ctl(udp_args(sim) << "media"
                                               << "ls");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // UTF-16 names arrive as UTF-8, each unit on its own (the surrogate pair of
    // the note stays two 3-byte units); the 8-bit name keeps its Latin-1 byte.
    const std::vector<std::string> expected = {
        "/中文歌曲.mp3",
        "/CAF\xC9.WAV",
        "/Music/Intro.mp3",
        "/Music/Café del Mar.mp3",
        "/Music/Theme \xED\xA0\xBC\xED\xBE\xB5.mp3",
        "/Music/Live/Set 1.mp3",
        "/Music/Live/Encore.wav",
        "/Music/Live/Backstage/Soundcheck.wav",
        "/RECORD/REC0001.WAV",
    };
    EXPECT_EQ(r.out, expected);
}

} // namespace
} // namespace vk::test
