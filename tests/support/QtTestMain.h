#pragma once

// main() for GoogleTest suites that need a QApplication: headless unless a
// platform is chosen, and with a private runtime folder.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#define QUILLET_GTEST_QT_MAIN()                                                                    \
    int main(int argc, char** argv) {                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QTemporaryDir runtime;                                                                     \
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))                                        \
            qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());                              \
        /* Recovery copies go to a folder of the run's own, never the user's. */                   \
        QTemporaryDir state;                                                                       \
        qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());                                     \
        /* Settings (the theme) likewise. */                                                       \
        QTemporaryDir config;                                                                      \
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());                                   \
        QApplication app(argc, argv);                                                              \
        ::testing::InitGoogleTest(&argc, argv);                                                    \
        return RUN_ALL_TESTS();                                                                    \
    }
