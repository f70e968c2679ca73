// Test runner for widget and application tests: one QApplication on the
// offscreen platform for the whole run, the program's own.
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "platform/surface_application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Device scans (and the programs the tests start) ask loopback only.
    qputenv("VKM50_DISCOVERY", "127.0.0.1:9");
    // The program's own application, which brackets every input event as
    // one user action.
    vk::surface_application app(argc, argv);
    // The link log and other user files go to a test folder, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
