#pragma once

// main() for GoogleTest suites that need a QApplication: headless unless a
// platform is chosen, and with a private runtime folder.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The offscreen platform's own screen (800 x 600) is smaller than the
// window; the suites run on one desktop screen of 1920 x 1200 instead, read
// from a file in the given folder. Another platform chosen outside stays,
// and so does an offscreen one given its own options.
inline void UseLargeOffscreenScreen(const QTemporaryDir& folder) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    file.write(R"({"screens": [
        {"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1200,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
}

#define QUILLET_GTEST_QT_MAIN()                                                                    \
    int main(int argc, char** argv) {                                                              \
        QTemporaryDir screens;                                                                     \
        UseLargeOffscreenScreen(screens);                                                          \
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
