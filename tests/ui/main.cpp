// Test runner for widget and application tests: one QApplication on the
// offscreen platform for the whole run.
#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Device scans (and the programs the tests start) ask loopback only.
    qputenv("VKM50_DISCOVERY", "127.0.0.1:9");
    QApplication app(argc, argv);
    // The link log and other user files go to a test folder, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
