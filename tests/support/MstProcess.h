#pragma once

// quillet-mst run as a child process. The test target defines
// QUILLET_MST_PATH as the program's path.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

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

// quillet-mst failing on its file: status 1, nothing on standard output, and
// exactly the message on standard error.
inline void ExpectFailure(const QStringList& arguments, const std::string& message) {
    const MstOutcome outcome = RunMst(arguments);
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_TRUE(outcome.Out.isEmpty()) << outcome.Out.toStdString();
    EXPECT_EQ(outcome.Err.toStdString(), message);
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
