// main() for the suites that run quillet-mst as a child process: QProcess
// wants a core application, and nothing there needs a screen.

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
