/*
 * Builds the candidate paths for a program file and gives the first that exists, so one beside the
 * program hides the shared one.
 */
#include "Desktop/DataFiles.h"

#include <QDir>
#include <QFileInfo>

QString SharedDataFolder(const QString& programFolder) {
    const QString folder =
        QDir::cleanPath(QDir(programFolder).absoluteFilePath(QStringLiteral("../share/quillet")));
    return QDir::toNativeSeparators(folder + QLatin1Char('/'));
}

QString FindProgramFile(const QString& programFolder, const QString& name) {
    for (const QString& folder : {programFolder, SharedDataFolder(programFolder)}) {
        // Plain concatenation, hence the separator that each folder must end with.
        const QString path = folder + name;
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}
