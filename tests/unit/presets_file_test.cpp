/*
 * Writes the factory presets file into a temporary folder and checks both its bytes and whether it
 * gets written at all. The file has 16 blocks of 8192 bytes, each with 2619 little-endian words,
 * an 8-byte name and a closing CRC, with zeros between. An equal file is left alone, which a
 * back-dated modification time makes visible. One that differs in content or length is replaced,
 * and a place that cannot be written gives a failed result.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "link/crc16.h"
#include "model/channel_model.h"
#include "model/factory_defaults.h"
#include "model/presets_file.h"

namespace fs = std::filesystem;

namespace {

class presets_folder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vkm50-presets-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs a writable buffer, and
        // pattern holds the real path only afterwards. The ASSERT keeps the test body from running
        // without a folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "preset.bin";
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<uint8_t> read_file() const {
        // A file that cannot be opened reads as empty.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void write_bytes(const std::vector<uint8_t>& bytes) const {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    // Back-dates the file so a rewrite shows in its modification time.
    fs::file_time_type backdate() const {
        const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
        fs::last_write_time(file, old);
        // Read back from the file, because the file system may round the time it was given.
        return fs::last_write_time(file);
    }

    fs::path dir;
    fs::path file;
};

TEST_F(presets_folder, writes_sixteen_factory_blocks) {
    ASSERT_EQ(vk::presets_file_write(dir.string(), "preset.bin"), vk::presets_result::written);
    const std::vector<uint8_t> bytes = read_file();
    ASSERT_EQ(bytes.size(), 131072u);

    vk::channel_model channels;
    std::array<uint16_t, 2619> image{};
    // The expected words come from defaults_build itself, so the loop below checks how they are
    // laid out in the file and not the defaults as such.
    vk::defaults_build(image.data(), image.size(), channels);
    for (int b = 0; b < 16; ++b) {
        const uint8_t* block = &bytes[8192 * b];
        for (int id = 0; id < 2619; ++id) {
            ASSERT_EQ(block[2 * id] | block[2 * id + 1] << 8, image[id]) << "block " << b;
        }
        // 2619 words take 2 * 2619 = 5238 bytes; from there up to the name at 8152 the block is
        // zero.
        for (int i = 5238; i < 8152; ++i)
            ASSERT_EQ(block[i], 0) << "block " << b << " byte " << i;
        // The length 8 takes in the terminating zero, so the name field is compared whole.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(block + 8152), 8),
                  std::string("Factory", 8));
        for (int i = 8160; i < 8190; ++i)
            ASSERT_EQ(block[i], 0) << "block " << b << " byte " << i;
        // The CRC covers the block up to its own two bytes, name and fill included.
        const uint16_t crc = vk::crc16(block, 8190);
        EXPECT_EQ(block[8190], crc & 0xFF) << "CRC low byte first";
        EXPECT_EQ(block[8191], crc >> 8);
    }
    // input 0 function 3 (80) and id 2194 (13398 = 0x3456) little-endian
    EXPECT_EQ(bytes[2 * 67], 80);
    EXPECT_EQ(bytes[2 * 2194], 0x56);
    EXPECT_EQ(bytes[2 * 2194 + 1], 0x34);
}

TEST_F(presets_folder, an_equal_file_is_kept_untouched) {
    // The path with the trailing slash and the one without it below name the same file, so the
    // second call has to find what the first one wrote.
    ASSERT_EQ(vk::presets_file_write(dir.string() + "/", "preset.bin"),
              vk::presets_result::written);
    const auto stamp = backdate();
    EXPECT_EQ(vk::presets_file_write(dir.string(), "preset.bin"), vk::presets_result::kept);
    EXPECT_EQ(fs::last_write_time(file), stamp);
}

TEST_F(presets_folder, a_differing_file_is_rewritten_whole) {
    ASSERT_EQ(vk::presets_file_write(dir.string(), "preset.bin"), vk::presets_result::written);
    const std::vector<uint8_t> good = read_file();
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"one byte changed in the last block",
         [&] {
             auto b = good;
             // Offset 130971 is byte 8091 of block 15, inside the zero fill, so a comparison that
             // stops early or looks at the size alone would miss it.
             b[131071 - 100] ^= 1;
             return b;
         }()},
        {"one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"one byte long",
         [&] {
             auto b = good;
             b.push_back(0);
             return b;
         }()},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        write_bytes(c.bytes);
        backdate();
        EXPECT_EQ(vk::presets_file_write(dir.string(), "preset.bin"), vk::presets_result::written)
            << c.name;
        // Compares the whole file, so a byte left over from the longer one would show.
        EXPECT_EQ(read_file(), good) << c.name;
    }
}

TEST_F(presets_folder, an_unwritable_place_fails_quietly) {
    // A missing folder is not created on demand; the call reports failure.
    EXPECT_EQ(vk::presets_file_write((dir / "missing").string(), "preset.bin"),
              vk::presets_result::failed);
    fs::create_directory(file); // a folder where the file should be
    EXPECT_EQ(vk::presets_file_write(dir.string(), "preset.bin"), vk::presets_result::failed);
}

} // namespace
