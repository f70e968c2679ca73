// The labels of the undo history and the recall preview name a channel as its
// strip does (number and the user's name), a parameter as its page does and a
// value as its control shows it: no raw ids, bitmasks or switch words.
#include <gtest/gtest.h>

#include <string>

#include "model/channel_model.h"
#include "model/channel_roles.h"
#include "model/link_groups.h"
#include "model/name_slots.h"
#include "model/param_names.h"
#include "model/param_vocab.h"
#include "model/table_diff.h"
#include "model/translation.h"

namespace {

using namespace vk;

uint16_t in(int n, int f) {
    return param_id_of(kind_input, n, f);
}
uint16_t out(int n, int f) {
    return param_id_of(kind_output, n, f);
}

// A Chinese character (U+3400 ... U+9FFF) anywhere in UTF-8 text.
bool has_cjk(const std::string& s) {
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b >= 0xE3 && b <= 0xE9 && (b != 0xE3 || static_cast<unsigned char>(s[i + 1]) >= 0x90))
            return true;
    }
    return false;
}

class param_labels : public ::testing::Test {
protected:
    param_labels() { names.set_chan_custom_name(chan_strip(kind_input, 4), "Bass"); }
    channel_model channels;
    name_slots names;
    param_naming naming{channels, &names};
};

TEST_F(param_labels, a_change_reads_as_its_strip_and_control_show_it) {
    const channel_roles& input = channel_roles_of(kind_input);
    const uint16_t solo_off = monitor_word(input, false, input_monitor_on);
    const uint16_t program_1 = id_effect_program_first;
    const uint16_t members = param_id_of(kind_group, 0, group_fn::member_words_first);
    const struct {
        param_change change;
        const char* step; // the history's label
        const char* line; // the preview's line with its channel
    } cases[] = {
        {{in(4, input_fn::mute), 1, 0}, "CH5 Bass · mute on", "CH5 Bass · mute: off → on"},
        {{in(4, input_fn::mute), 0, 1}, "CH5 Bass · mute off", "CH5 Bass · mute: on → off"},
        {{in(0, input_fn::monitor), input_monitor_on, solo_off},
         "CH1 · solo off",
         "CH1 · solo: on → off"},
        {{in(0, input_fn::phantom), 1, 0}, "CH1 · +48V off", "CH1 · +48V: on → off"},
        {{in(0, input_fn::eq_on), 0, 1}, "CH1 · EQ on", "CH1 · EQ: off → on"},
        {{out(0, output_fn::mute), 1, 0}, "AUX1 · mute on", "AUX1 · mute: off → on"},
        {{out(5, output_fn::monitor), 0, monitor_on_level},
         "AUX6 · solo on",
         "AUX6 · solo: off → on"},
        {{out(output_fn::main_output, output_fn::fader), 1200, 0}, "MAIN · fader -∞", nullptr},
        {{param_id_of(kind_effect, 1, effect_fn::mute), 1, 0}, "FX2 · mute on", nullptr},
        {{param_id_of(kind_group, 1, group_fn::on), 0, 1}, "DCA2 · switch on", nullptr},
        {{members, 0, 0x0003}, "DCA1 · members CH1, CH2", "DCA1 · members: none → CH1, CH2"},
        {{id_input_links, 0, 0x0002}, "Links: CH3+4 linked", "input links: none → CH3+4"},
        {{id_input_links, 0x0003, 0x0001}, "Links: CH3+4 unlinked", nullptr},
        {{id_output_links, 0, 0x0001}, "Links: AUX1+2 linked", "output links: none → AUX1+2"},
        {{id_main_follow, 0, 0x0005}, "AUX1, AUX3 follow MAIN", "main follow: none → AUX1, AUX3"},
        {{id_main_follow, 0x0005, 0x0001}, "AUX1 follows MAIN", nullptr},
        {{id_main_follow, 0x0001, 0}, "No output follows MAIN", nullptr},
        {{uint16_t(link_group_first_id + 2), 0, 3},
         "CH3 · link group 3",
         "CH3 · link group: not linked → 3"},
        {{program_1, 1, 17}, "effect 1 program EFF(USER1)", nullptr},
        {{uint16_t(program_1 + 1), 17, 16}, "effect 2 program EFF16", nullptr},
        {{id_player_claim, 0, 1}, "player claim on", nullptr},
        {{id_headphone_level, 1200, 0}, "headphone level -∞", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(naming.step_text(c.change), c.step);
        if (c.line != nullptr) {
            EXPECT_EQ(naming.change_text(c.change), c.line);
        }
    }
}

TEST_F(param_labels, the_labels_follow_the_language) {
    tr_set_locale("zh-cn");
    EXPECT_EQ(naming.step_text({in(4, input_fn::mute), 1, 0}), "通道5 Bass · 静音状态 已开启");
    EXPECT_EQ(naming.step_text({id_input_links, 0, 0x0002}), "联动: 通道3+4 已联动");
    EXPECT_EQ(naming.step_text({id_main_follow, 0, 0x0005}), "辅助输出1, 辅助输出3都跟随主输出");
    tr_set_locale("en");
}

// A difference no control shows (switch bits under a silent fader) is not a
// change worth a line.
TEST_F(param_labels, a_difference_that_shows_the_same_text_is_no_change) {
    const uint16_t fader = in(0, input_fn::fader);
    EXPECT_FALSE(naming.shows_change({fader, 0x0000, 0x4000}));
    EXPECT_TRUE(naming.shows_change({fader, 0x0000, 0x0400}));
    EXPECT_FALSE(naming.shows_change({in(0, input_fn::mute), 1, 2}));
}

// Every parameter a label or a preview can hold, each value type among them:
// in English the texts are English, on one line, and never a bare id.
TEST_F(param_labels, every_scene_parameter_reads_in_english_on_one_line) {
    for (uint16_t id = 0; id <= param_last_id; ++id) {
        if (!is_scene_param(id)) continue;
        for (uint16_t raw :
             {uint16_t(0), uint16_t(1), uint16_t(3), uint16_t(500), uint16_t(0x84B0)}) {
            const std::string step = naming.step_text({id, 0, raw});
            const std::string line = naming.change_line({id, raw, 0});
            SCOPED_TRACE(std::to_string(id) + ": " + step);
            EXPECT_FALSE(has_cjk(step));
            EXPECT_FALSE(has_cjk(line));
            for (const std::string& s : {step, line}) {
                EXPECT_EQ(s.find('\n'), std::string::npos);
                EXPECT_EQ(s.find('\0'), std::string::npos);
                EXPECT_EQ(s.find("id "), std::string::npos);
            }
        }
    }
}

} // namespace
