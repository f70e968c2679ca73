// Scene files through vkm50ctl against the simulator: a mode exported to a
// file and imported into another mode, and files that are refused or read in
// part.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <array>

#include "ctl_harness.h"
#include "link/crc16.h"
#include "model/scene_file.h"

namespace vk::test {
namespace {

// Scene files are made and read here in two ways: by vkm50ctl's export and import, and by the test
// itself, which builds the JSON, computes its checksums with crc_of and scrambles it as the
// program expects. The fixture gives each test a fresh simulator, a temporary folder and a mode 5
// with known contents, the target of the imports. Results are checked in the program's exit code
// and error output, in the parsed files and in the simulator's stored mode.
uint16_t crc_of(const std::string& text) {
    return crc16(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

struct ctl_scene : ::testing::Test {
    sim_process sim{{"--quiet-media"}};
    QTemporaryDir dir;

    void SetUp() override {
        ASSERT_TRUE(sim.ready());
        ASSERT_TRUE(dir.isValid());
        // Mode 5 starts with values of its own, so an import has to change them.
        ASSERT_EQ(sim.command("poke 72 999 100 77"), "ok");
        // Poking changes the current table only; the save puts 72 = 999 and 100 = 77 into mode 5.
        ASSERT_EQ(sim.command("save 5"), "ok");
    }
    QString path(const char* name) const { return dir.filePath(name); }
    ctl_result ctl(QStringList args) { return run_ctl(udp_args(sim) + args); }

    // Checks use EXPECT because ASSERT returns without a value and cannot stand in a function that
    // returns one. A failed read therefore goes on and shows up again in the caller's comparisons.
    scene_buffer read_file(const QString& file) {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray data = in.readAll();
        std::string text(data.constData(), static_cast<size_t>(data.size()));
        // The same call serves reading and writing: applied to a scrambled text, it gives the JSON
        // back.
        scene_scramble(text);
        const scene_import_result r = scene_file_parse(text);
        EXPECT_TRUE(r.ok) << r.message;
        return r.scene;
    }
    // The text is taken by value because it is scrambled in place. The file is closed when the
    // function returns, so its bytes are on disk before the program is started on it.
    void write_file(const QString& file, std::string json) {
        scene_scramble(json);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(json.data(), static_cast<qint64>(json.size()));
    }
};

TEST_F(ctl_scene, a_mode_exported_and_imported_into_another_mode_equals_it) {
    ASSERT_EQ(sim.command("poke 72 1234 2617 4321"), "ok");
    // The channel name is set before the save so that it becomes part of mode 3.
    ASSERT_EQ(sim.command("chname 4 Vox"), "ok name=Vox");
    ASSERT_EQ(sim.command("save 3"), "ok");
    ASSERT_EQ(sim.command("modename 3 Matinee"), "ok name=Matinee");

    const ctl_result exported = ctl({"scene", "export", "3", path("m3.scn")});
    ASSERT_EQ(exported.exit_code, 0) << exported.err;
    const ctl_result imported = ctl({"scene", "import", path("m3.scn"), "5"});
    ASSERT_EQ(imported.exit_code, 0) << imported.err;
    ASSERT_EQ(ctl({"scene", "export", "5", path("m5.scn")}).exit_code, 0);

    const scene_buffer m3 = read_file(path("m3.scn"));
    const scene_buffer m5 = read_file(path("m5.scn"));
    // Known values are checked first; comparing the two exports alone would also pass if both
    // lacked the same data.
    EXPECT_EQ(m3.values[72], 1234);
    EXPECT_EQ(m3.text[4], "Vox");
    EXPECT_EQ(m3.name, "Matinee");
    EXPECT_EQ(m5.values, m3.values);
    EXPECT_EQ(m5.text, m3.text);
    EXPECT_EQ(m5.name, m3.name);
    // The simulator is asked directly as well, so the result does not rest on the export alone.
    EXPECT_EQ(sim.command("mode 5 2617"), "ok 2617 4321");
    EXPECT_EQ(sim.command("mode 5"), "ok mode 5 name=Matinee");
}

struct file_case {
    const char* name;
    const char* type;
    std::string data_json; // the scene's "data" member (and its magic) as JSON
    int exit_code;
    const char* message;         // expected in the error output
    // Used only when exit_code is 0; a refused file is compared with the values from before.
    std::array<int, 3> imported; // ids 72, 73 and 100 of mode 5 after an import
};

void PrintTo(const file_case& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds the parameter to the existing fixture; TestWithParam would bring in a
// second Test base.
class ctl_scene_file : public ctl_scene, public ::testing::WithParamInterface<file_case> {
protected:
    std::array<std::string, 3> mode5_values() {
        return {sim.command("mode 5 72"), sim.command("mode 5 73"), sim.command("mode 5 100")};
    }
};

TEST_P(ctl_scene_file, a_file_is_refused_or_imported_as_far_as_it_reads) {
    const file_case& c = GetParam();
    // The outer magic is the checksum of code and type joined, such as "0xE0020x26". It is right
    // in each case, so the 0x27 file is refused for its type and not for a bad checksum.
    const std::string header = std::string("0xE002") + c.type;
    const std::string json =
        std::string("{\"code\":\"0xE002\",\"type\":\"") + c.type +
        "\",\"magic\":" + std::to_string(crc_of(header)) +
        ",\"scenes\":[{\"num\":1,\"name\":\"Odd\",\"text\":[],\"data\":" + c.data_json + "}]}";
    write_file(path("odd.scn"), json);
    const std::array<std::string, 3> before = mode5_values();

    const ctl_result r = ctl({"scene", "import", path("odd.scn"), "5"});
    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // A refusal must leave mode 5 untouched, with 72 still 999 and 100 still 77.
    if (c.exit_code != 0) {
        EXPECT_EQ(mode5_values(), before);
        return;
    }
    // Values the file does not supply become 0 and do not keep their old contents: with twenty
    // characters of data, 72 is 123, 73 is 42 and 100 drops from 77 to 0.
    const std::array<std::string, 3> expected = {"ok 72 " + std::to_string(c.imported[0]),
                                                 "ok 73 " + std::to_string(c.imported[1]),
                                                 "ok 100 " + std::to_string(c.imported[2])};
    EXPECT_EQ(mode5_values(), expected);
    EXPECT_EQ(sim.command("mode 5"), "ok mode 5 name=Odd");
}

// The refusal speaks the user's language, as the program would: English
// unless the locale is Chinese (PRC); the file never reaches the mixer.
TEST_F(ctl_scene, a_refused_file_says_why_in_the_users_language) {
    write_file(path("broken.scn"), "{\"code\":\"0xE002\"}");
    const struct {
        const char* locale;
        const char* message;
    } cases[] = {
        {"C", "broken.scn: IMPORT FAIL! (missing key: type)"},
        {"en_GB.UTF-8", "broken.scn: IMPORT FAIL! (missing key: type)"},
        {"zh_TW.UTF-8", "broken.scn: IMPORT FAIL! (missing key: type)"},
        {"zh_CN.UTF-8", "broken.scn: 导入失败! (缺少键: type)"},
    };
    for (const auto& c : cases) {
        // Both variables are set for each run, so the locale of the machine running the tests has
        // no influence.
        const ctl_result r =
            run_ctl(udp_args(sim) + QStringList{"scene", "import", path("broken.scn"), "5"},
                    {QString("LC_ALL=") + c.locale, QString("LANG=") + c.locale});
        EXPECT_EQ(r.exit_code, 1) << c.locale;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.locale << ": " << r.err;
    }
}

// "data" with its magic: two whole groups (id 72 = 123, id 73 = 42) and four
// characters that do not make a group.
std::string twenty_characters() {
    // A group is eight hex digits, four for the id and four for the value: 0048 007B is id 72 =
    // 123, and 0049 002A is id 73 = 42. The checksum covers all twenty characters, including the
    // ABCD left over.
    const std::string data = "0048007B0049002AABCD";
    return "\"" + data + "\",\"magic\":" + std::to_string(crc_of(data));
}

INSTANTIATE_TEST_SUITE_P(
    cases, ctl_scene_file,
    ::testing::Values(
        file_case{"other_device_type",
                  "0x27",
                  "\"\",\"magic\":0",
                  1,
                  "WRONG DEVICE CODE! (device code and type in the file: 0xE002 0x27)",
                  {}},
        file_case{"data_a_number", "0x26", "0,\"magic\":0", 0, "", {0, 0, 0}},
        file_case{"data_of_twenty_characters", "0x26", twenty_characters(), 0, "", {123, 42, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vk::test
