/*
 * Runs scene exports and imports from start to final notice against a fake mixer. A job's requests
 * leave through the rig's port, whose on_send hook lets the mixer answer, and the reply is fed
 * back into the rig. run() moves time on and steps the jobs until both are idle. Tests then
 * compare the mixer's state, the frames sent and the calls the sink recorded.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "engine_rig.h"
#include "fake_scene_mixer.h"
#include "model/scene_jobs.h"
#include "model/translation.h"

using namespace vk_test;

namespace {

// All callbacks go into one list so that tests check their order as well as their content. A
// notice is stored as outcome, text and duration, and any severity but success counts as failure.
struct recording_sink : vk::scene_job_sink {
    std::vector<std::string> calls;
    std::string json;
    void show_busy(const std::string& t) override { calls.push_back("busy " + t); }
    void hide_busy() override { calls.push_back("hide"); }
    void notice(const vk::notice& n) override {
        const bool ok = n.level == vk::notice::severity::success;
        calls.push_back((ok ? "success " : "failure ") + n.text + " " +
                        std::to_string(n.duration_ms));
    }
    void exported(const std::string& j) override {
        json = j;
        calls.push_back("exported");
    }
    void imported() override { calls.push_back("imported"); }
};

class scene_jobs : public ::testing::Test {
protected:
    engine_rig rig;
    fake_mixer mixer;
    recording_sink sink;
    // Built from rig and sink, so both have to be declared above it: members are initialised in
    // order of declaration.
    vk::scene_jobs jobs{rig.engine.transfer(), rig.clock, sink};
    uint32_t now = 0;

    void SetUp() override {
        vk::tr_init(vk::language_pack);
        vk::tr_set_locale("zh-cn");
        mixer.now = &now;
        rig.port->on_send = [this](const bytes& f) {
            if (mixer.silent || f.size() < 5 || f[2] < 90) return;
            // A dropped request is swallowed before the mixer sees it, so it is missing from
            // block_requests but still counts among the frames the rig sent.
            if (mixer.drop > 0) {
                --mixer.drop;
                return;
            }
            const bytes reply = mixer.answer(f);
            rig.receive(reply);
        };
    }
    // Runs 10 ms steps until both jobs are idle or `limit_ms` passes.
    void run(uint32_t limit_ms = 60000) {
        // The limit only ends the loop for a job that hangs; it reports nothing, so the checks
        // after run() have to notice.
        for (uint32_t t = 0; t < limit_ms && (jobs.exporting() || jobs.importing());
             t += vk::scene_step_ms) {
            // The rig steps first so that the clock has moved and now is current before
            // jobs.step() sends requests, because the mixer takes its time from now.
            rig.step(vk::scene_step_ms);
            now = rig.clock.now_ms();
            jobs.step();
        }
    }
};

// Gives 45 requests: 44 full blocks from 0 to 2580, then one of 39 at 2619. The block at 2580
// already reaches the last id, 2618, so the final one holds no scene values.
std::vector<std::pair<uint16_t, int>> expected_chunks() {
    std::vector<std::pair<uint16_t, int>> out;
    for (int s = 0; s <= 2580; s += 60)
        out.emplace_back(s, 60);
    out.emplace_back(2619, 39);
    return out;
}

TEST_F(scene_jobs, export_reads_values_texts_and_name_into_a_file) {
    for (int id = 0; id < vk::param_count; ++id)
        mixer.image[id] = static_cast<uint16_t>(id ^ 0x5A5A);
    mixer.texts[0] = "Vox";
    mixer.texts[63] = "End";
    ASSERT_TRUE(jobs.export_start(3));
    EXPECT_FALSE(jobs.export_start(4)); // one export at a time
    run();
    EXPECT_EQ(mixer.block_requests, expected_chunks());
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"busy 从场景3导出...", "success 导出成功! 2000",
                                                    "exported", "hide"}));
    const auto parsed = vk::scene_file_parse(sink.json);
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.scene.values, mixer.image);
    EXPECT_EQ(parsed.scene.text[0], "Vox");
    EXPECT_EQ(parsed.scene.text[63], "End");
    EXPECT_EQ(parsed.scene.name, "Stored");
    EXPECT_NE(sink.json.find("\"num\":3"), std::string::npos);
}

TEST_F(scene_jobs, import_writes_everything_then_commits_half_a_second_later) {
    vk::scene_buffer scene;
    scene.clear();
    for (int id = 0; id < vk::param_count; ++id)
        scene.values[id] = static_cast<uint16_t>(id * 3);
    scene.text[7] = "Bass";
    scene.name = "Imported";
    ASSERT_TRUE(jobs.import_start(5, scene));
    run();
    EXPECT_EQ(mixer.block_requests, expected_chunks());
    EXPECT_EQ(mixer.image, scene.values);
    EXPECT_EQ(mixer.texts[7], "Bass");
    EXPECT_EQ(mixer.name, "Imported");
    EXPECT_GE(mixer.commit_first_at - mixer.name_acked_at, 500u);
    EXPECT_LE(mixer.commit_first_at - mixer.name_acked_at, 530u); // seen at the next step
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"busy 导入到场景5...", "success 导入成功! 2000",
                                                    "imported", "hide"}));
}

TEST_F(scene_jobs, lost_replies_are_asked_again) {
    mixer.drop = 3;
    ASSERT_TRUE(jobs.export_start(1));
    run();
    EXPECT_EQ(sink.calls[1], "success 导出成功! 2000");
    // The first block was asked four times: three replies were lost.
    EXPECT_EQ(std::count(mixer.block_requests.begin(), mixer.block_requests.end(),
                         std::make_pair(uint16_t{0}, 60)),
              1);
    // The three lost requests and the one that got through make four for the first block: 45 + 3 =
    // 48 frames.
    EXPECT_EQ(rig.sent_of(90).size(), expected_chunks().size() + 3);
}

TEST_F(scene_jobs, silence_fails_after_three_seconds) {
    mixer.silent = true;
    for (const bool exporting : {true, false}) {
        const uint32_t started = rig.clock.now_ms();
        // The import starts on the same object right after the failed export, so giving up must
        // leave the jobs idle. What the buffer holds does not matter, as nothing is answered.
        ASSERT_TRUE(exporting ? jobs.export_start(2) : jobs.import_start(9, jobs.buffer()));
        run();
        const uint32_t took = rig.clock.now_ms() - started;
        EXPECT_GT(took, vk::scene_give_up_ms);
        EXPECT_LE(took, vk::scene_give_up_ms + 20);
    }
    // Re-sent every 110 ms (more than 100 ms apart) until giving up.
    EXPECT_GE(rig.sent_of(90).size(), 27u);
    // Sends at 0, 110, 220 and so on up to 2970 ms make 28, with one either way allowed. Only the
    // export sends command 90; the import's block writes go out as 91.
    EXPECT_LE(rig.sent_of(90).size(), 29u);
    EXPECT_EQ(sink.calls,
              (std::vector<std::string>{"busy 从场景2导出...", "failure 导出失败! 2000", "hide",
                                        "busy 导入到场景9...", "failure 导入失败! 2000", "hide"}));
}

// Every job starts from a clean transfer record: the commit acknowledged for
// one import is not taken for the next one's, whose commit still goes out.
TEST_F(scene_jobs, each_import_in_a_row_is_committed) {
    vk::scene_buffer scene;
    scene.clear();
    for (int n : {5, 6, 7}) {
        SCOPED_TRACE(n);
        scene.values.fill(static_cast<uint16_t>(n));
        ASSERT_TRUE(jobs.import_start(n, scene));
        run();
        const std::vector<bytes> commits = rig.sent_of(92);
        ASSERT_FALSE(commits.empty());
        EXPECT_EQ(commits.back()[3], n);
        EXPECT_EQ(mixer.image, scene.values);
        // A finished import ends with the notice, imported and hide, so the notice is third from
        // the end.
        EXPECT_EQ(sink.calls.end()[-3], "success 导入成功! 2000");
    }
    EXPECT_EQ(rig.sent_of(92).size(), 3u);
}

// Both jobs go through the engine's one transfer record: an import started
// during an export of the same scene would have its writes acknowledged into
// the export's flags and its image overwritten by the export's reads.
TEST_F(scene_jobs, an_export_and_an_import_never_run_together) {
    for (int id = 0; id < vk::param_count; ++id)
        mixer.image[id] = static_cast<uint16_t>(id + 11);
    const std::array<uint16_t, vk::param_count> stored = mixer.image;
    vk::scene_buffer other;
    other.clear();
    other.values.fill(0xBEEF);

    ASSERT_TRUE(jobs.export_start(3));
    EXPECT_FALSE(jobs.import_start(3, other));
    run();
    EXPECT_TRUE(rig.sent_of(91).empty());
    EXPECT_EQ(mixer.image, stored);
    const auto parsed = vk::scene_file_parse(sink.json);
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.scene.values, stored);

    ASSERT_TRUE(jobs.import_start(3, other));
    EXPECT_FALSE(jobs.export_start(3));
    run();
    EXPECT_EQ(mixer.image, other.values);
    EXPECT_EQ(rig.sent_of(90).size(), expected_chunks().size()); // only the first export read
}

} // namespace
