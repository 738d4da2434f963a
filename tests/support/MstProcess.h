#pragma once

// quillet-mst run as a child process. The test target defines
// QUILLET_MST_PATH as the program's path.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct MstOutcome {
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

inline MstOutcome RunMst(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(QUILLET_MST_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << "quillet-mst did not finish";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// quillet-mst given a file that is not there and one that ends early (of
// these bytes), with each of the options before the file: status 1, nothing
// on standard output, and exactly the load's message on standard error.
inline void ExpectLoadFailures(const QByteArray& shortBytes,
                               const std::vector<QStringList>& optionSets) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.gra");
    const QString shortFile = dir.filePath("short.gra");
    {
        QFile file(shortFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(shortBytes), shortBytes.size());
    }
    // The first bytes of a JPEG: read as a graph file, a negative vertex
    // count; under an extension of no format, not read at all.
    const QByteArray jpeg("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11);
    const QString photoAsGraph = dir.filePath("photo.gra");
    const QString photo = dir.filePath("photo.jpg");
    for (const QString& path : {photoAsGraph, photo}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(jpeg), jpeg.size());
    }
    const auto jpegCount = static_cast<std::int32_t>(0xE0FFD8FFu);
    const struct {
        QString Path;
        std::string Message;
    } cases[] = {
        {missing, "Cannot open file " + missing.toStdString() + "\n"},
        {shortFile, "Stream read error\n"},
        {photoAsGraph, "This is not a graph file: its vertex count (" + std::to_string(jpegCount) +
                           ") is negative\n"},
        {photo, "Cannot tell the format of " + photo.toStdString() +
                    " from its extension: use .gra, .graphml, .dot, .gv, .csv, .txt or "
                    ".edgelist\n"},
    };
    for (const auto& c : cases) {
        for (const QStringList& options : optionSets) {
            SCOPED_TRACE(c.Message + options.join(' ').toStdString());
            const MstOutcome outcome = RunMst(options + QStringList{c.Path});
            EXPECT_EQ(outcome.ExitCode, 1);
            EXPECT_TRUE(outcome.Out.isEmpty()) << outcome.Out.toStdString();
            EXPECT_EQ(outcome.Err.toStdString(), c.Message);
        }
    }
}

// quillet-mst called wrongly: status 2, nothing on standard output, the usage
// on standard error. The outcome is returned for what a caller checks more.
inline MstOutcome ExpectUsage(const QStringList& arguments) {
    const MstOutcome outcome = RunMst(arguments);
    EXPECT_EQ(outcome.ExitCode, 2);
    EXPECT_TRUE(outcome.Out.isEmpty());
    EXPECT_TRUE(outcome.Err.startsWith("Usage: quillet-mst")) << outcome.Err.toStdString();
    return outcome;
}
