// "vkm50 -mkdef" writes the presets file into the temporary folder and ends
// before any window exists.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "link/crc16.h"

namespace {

TEST(mkdef, writes_preset_bin_and_exits_without_a_window) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", tmp.path());
    // Without any display a window could not open: reaching exit code 0 shows
    // that none was needed.
    for (const char* var : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(var);

    QProcess vkm50;
    vkm50.setProcessEnvironment(env);
    vkm50.setWorkingDirectory(tmp.path());
    vkm50.start(VKM50_BINARY, {"-mkdef"});
    ASSERT_TRUE(vkm50.waitForFinished(30000));
    EXPECT_EQ(vkm50.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(vkm50.exitCode(), 0);

    QFile file(tmp.filePath("preset.bin"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), 131072);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    for (int b = 0; b < 16; ++b) {
        const uint8_t* block = data + 8192 * b;
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(block + 8152)), "Factory");
        const uint16_t crc = vk::crc16(block, 8190);
        EXPECT_EQ(block[8190] | block[8191] << 8, crc) << "block " << b;
        EXPECT_EQ(bytes.mid(8192 * b, 8192), bytes.left(8192)) << "block " << b;
    }
    EXPECT_EQ(data[2 * (64 + 17)] | data[2 * (64 + 17) + 1] << 8, 1200); // input 0 at 0 dB
}

} // namespace
