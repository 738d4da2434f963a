#pragma once

// What a folder holds, for tests that check that a command wrote, kept or
// removed exactly the files it should.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <string>

// Every entry of the folder by name with its bytes: hidden files too,
// folders as "<dir>", a file that cannot be opened as "<unreadable>".
inline std::map<std::string, std::string> FolderContents(const QString& path) {
    std::map<std::string, std::string> out;
    const QDir dir(path);
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        QFile f(info.filePath());
        out[info.fileName().toStdString()] = info.isDir() ? "<dir>"
                                             : f.open(QIODevice::ReadOnly)
                                                 ? f.readAll().toStdString()
                                                 : "<unreadable>";
    }
    return out;
}

// Writes the bytes as the whole file at `path`.
inline void WriteRaw(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}
