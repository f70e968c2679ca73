/*
 * Tests how typed text becomes a raw parameter value, and the text helpers beside it. The tables
 * feed value_parse a type, the current raw value, the text and a mode; text it cannot read gives
 * the current value back, so a result alone does not show whether the text was understood.
 * value_parse_reads answers that question and has a table of its own. The last tests cover the
 * pattern matcher and the check for IPv4 addresses.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/param_table.h"
#include "model/text_checks.h"
#include "model/text_pattern.h"
#include "model/value_parse.h"

namespace {

struct parse_case {
    int type;
    // Serves as the fallback for unreadable text, and for type 14 it also supplies the top bits
    // that the result keeps.
    uint16_t current;
    const char* text;
    int mode;
    int raw;
};

// GoogleTest finds this overload through the namespace of parse_case and prints the readable text
// in failure messages instead of the bytes of the struct.
void PrintTo(const parse_case& c, std::ostream* os) {
    *os << "type " << c.type << " \"" << c.text << "\" mode " << c.mode;
}

class value_parse : public ::testing::TestWithParam<parse_case> {};

TEST_P(value_parse, reads_typed_text) {
    const parse_case& c = GetParam();
    EXPECT_EQ(vk::value_parse(c.text, c.type, c.current, c.mode), c.raw);
}

// The middle is 100; left subtracts and right adds, so "L 30%" gives 70 and "r 15" gives 115. A
// bare -30 counts as left, mixed letters as in "LR 5" do too, and R150% stops at 200.
INSTANTIATE_TEST_SUITE_P(
    balance, value_parse,
    ::testing::Values(parse_case{2, 100, "L 30%", 0, 70}, parse_case{2, 100, "l=r", 0, 100},
                      parse_case{2, 50, " LL = rR ", 0, 100}, parse_case{2, 100, "r 15", 0, 115},
                      parse_case{2, 100, "R150%", 0, 200}, parse_case{2, 100, "-30", 0, 70},
                      parse_case{2, 100, "1.5", 0, 100}, parse_case{2, 100, "L -3", 0, 100},
                      parse_case{2, 100, "LR 5", 0, 95}));

// Levels are held in tenths of a dB with a different zero for each type. Type 9 sets 0x8000 for
// negatives, so -3.5 is 0x8000 + 35 = 0x8023; types 13 to 15 count from 1200 and type 21 from 500.
// Out-of-range input is limited: -20 in type 21 stops at 500 - 120 = 380. Mode 1 takes the number
// as the raw value itself.
INSTANTIATE_TEST_SUITE_P(
    levels, value_parse,
    ::testing::Values(parse_case{9, 0, "-3.5dB", 0, 0x8023}, parse_case{9, 0, "-3.54", 0, 0x8023},
                      parse_case{9, 0, "20.", 0, 100}, parse_case{4, 0, "-150", 0, 120},
                      parse_case{4, 0, "-20 DB", 0, 20},
                      parse_case{14, 0xC000 | 100, "-6 db", 0, 0xC000 | 1140},
                      parse_case{14, 1200, "+6", 0, 1260}, parse_case{15, 1200, "+6", 0, 1200},
                      parse_case{15, 1200, "-200", 0, 0}, parse_case{14, 1200, "5", 1, 5},
                      parse_case{14, 1200, "-6dB", 2, 1200}, parse_case{13, 0, "12.5", 0, 1325},
                      parse_case{21, 500, "-20", 0, 380}, parse_case{21, 500, "+3.4dB", 0, 534}));

// Times are stored in tenths of a millisecond, so 12.5 gives 125. A ratio may be typed as "1 :
// 4.5" or plain 4.5, both giving 45, while type 3 rounds to a whole number.
INSTANTIATE_TEST_SUITE_P(
    times_and_ratios, value_parse,
    ::testing::Values(parse_case{10, 30, "12.5ms", 0, 125}, parse_case{10, 30, "1", 0, 30},
                      parse_case{12, 100, "250 MS", 0, 2500}, parse_case{32, 0, "40", 0, 400},
                      parse_case{11, 10, "1 : 4.5", 0, 45}, parse_case{11, 10, "4.5", 0, 45},
                      parse_case{11, 10, "2 : 4.5", 0, 10}, parse_case{22, 100, "2.5", 0, 250},
                      parse_case{22, 100, "100", 0, 2808}, parse_case{3, 0, "3.7", 0, 4}));

// From 100 Hz up the raw value is in whole hertz; below that it is in tenths with 0x8000 set, so
// 50hz gives 0x8000 + 500. 99.95 rounds up across that border to plain 100. The k is
// case-sensitive: "2K" leaves the current 1000.
INSTANTIATE_TEST_SUITE_P(frequencies, value_parse,
                         ::testing::Values(parse_case{20, 1000, "2k", 0, 2000},
                                           parse_case{18, 1000, "OFF", 0, 0x8000 + 196},
                                           parse_case{19, 1000, " off ", 0, 0x8000 + 197},
                                           parse_case{19, 1000, "1.5kHz", 0, 1500},
                                           parse_case{18, 1000, "50hz", 0, 0x8000 + 500},
                                           parse_case{20, 1000, "99.95", 0, 100},
                                           parse_case{19, 1000, "30k", 0, 20600},
                                           parse_case{20, 1000, "2K", 0, 1000},
                                           parse_case{20, 1000, "-50", 0, 0x8000 + 197}));

// Plain numbers are limited to 0 to 65535, even when they have too many digits for an integer
// type. Exponents and unknown units are not read and give the current 7.
INSTANTIATE_TEST_SUITE_P(
    fallbacks, value_parse,
    ::testing::Values(parse_case{0, 7, "  42 ", 0, 42}, parse_case{0, 7, "abc", 0, 7},
                      parse_case{0, 7, "", 0, 7}, parse_case{0, 7, "1e5", 0, 7},
                      parse_case{37, 7, "+12", 0, 12}, parse_case{0, 7, "-5", 0, 0},
                      parse_case{0, 7, "99999999999999999999999", 0, 65535},
                      parse_case{9, 7, "12 volts", 0, 7}, parse_case{14, 7, "lots", 1, 7},
                      parse_case{24, 7, "30", 0, 30}));

TEST(value_parse_table, uses_the_ids_type_and_value) {
    vk::channel_model channels;
    vk::param_table table{channels};
    const uint16_t balance = 64 + 7; // input 0 function 7
    table.param_apply(balance, 100);
    EXPECT_EQ(vk::value_parse(table, "L 30%", balance, 0), 70);
    // The fallback is the value the table holds for this id, here the 100 applied above.
    EXPECT_EQ(vk::value_parse(table, "nonsense", balance, 0), 100);
}

// Whether the text was understood at all, as the value entry tells the user.
TEST(value_parse_reads, tells_understood_text_from_the_fallback) {
    struct read_case {
        int type;
        const char* text;
        int mode;
        bool reads;
    };
    const read_case cases[] = {
        {20, "2k", 0, true},   {20, "1.5kHz", 0, true},    {18, "off", 0, true},
        {2, "L 30%", 0, true}, {2, "l=r", 0, true},        {15, "-6dB", 0, true},
        {3, "99", 0, true},    {21, "12 volts", 0, false}, {20, "abc", 0, false},
        {22, "", 0, false},    {14, "-6dB", 1, false},     {14, "7", 1, true},
    };
    for (const read_case& c : cases)
        EXPECT_EQ(vk::value_parse_reads(c.text, c.type, c.mode), c.reads)
            << "type " << c.type << " text \"" << c.text << "\" mode " << c.mode;
}

TEST(text_pattern, captures_and_anchoring) {
    vk::text_pattern p("^\\s*([lLrR]+)\\s*(\\d+)\\s*%?\\s*$");
    ASSERT_TRUE(p.valid());
    EXPECT_EQ(p.group_count(), 2);
    // One slot more than the pattern has groups, to check that the spare one comes back empty.
    // Slot 0 is the first group, not the whole match.
    std::string_view g[3];
    ASSERT_TRUE(p.match(" Lr 30 % ", g, 3));
    EXPECT_EQ(g[0], "Lr");
    EXPECT_EQ(g[1], "30");
    EXPECT_TRUE(g[2].empty());
    EXPECT_FALSE(p.match("L 30%x", g, 2));
    EXPECT_FALSE(p.match("xL 30%", g, 2));

    vk::text_pattern number("^([-+]?[0-9]+\\.?[0-9]*)(\\.?)$");
    ASSERT_TRUE(number.match("12.", g, 2));
    EXPECT_EQ(g[0], "12."); // greedy first group
    EXPECT_EQ(g[1], "");

    // Unbalanced brackets, a star with nothing to repeat, a lone backslash and five nested groups
    // are all refused, and a refused pattern matches nothing.
    for (const char* bad : {"(", "a)", "[0-9", "*a", "^*", "\\", "(((((a)))))"}) {
        EXPECT_FALSE(vk::text_pattern(bad).valid()) << bad;
        EXPECT_FALSE(vk::text_pattern(bad).match("a", nullptr, 0)) << bad;
    }
}

TEST(text_pattern, long_input_is_linear) {
    vk::text_pattern p("^\\s*([-+]?[0-9]+\\.?[0-9]*)\\s*$");
    std::string digits(200000, '7');
    EXPECT_TRUE(p.match(digits, nullptr, 0));
    // The mismatch comes at the very end, where a backtracking matcher would try the many ways of
    // splitting the digits between the two runs.
    digits += 'x';
    EXPECT_FALSE(p.match(digits, nullptr, 0));
}

TEST(text_is_ipv4, cases) {
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"192.168.1.10", true},
        {"127.0.0.1", true},
        {"1..2...3.4", true},
        {".1.2.3.4.", true},
        {"1.2.3.4x", true},
        {" +1.2.3.4", true},
        {"255.255.255.255", true},
        {"1.2.3.4.5", false},
        {"1.2.3", false},
        {"256.1.1.1", false},
        {"1.2.3.-4", false},
        {"a.b.c.d", false},
        {"", false},
        {nullptr, false},
        {"100.100.100.1005", true},
        {"1.2.3.4  .5", false},
        {"1.2..........3.4", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vk::text_is_ipv4(c.text), c.ok) << (c.text ? c.text : "null");
}

} // namespace
