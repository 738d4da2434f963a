#pragma once

// quillet-mst run as a child process. The test target defines
// QUILLET_MST_PATH as the program's path.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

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
