#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>

// Reads the whole file in one go. Raises EFOpenError when it cannot be
// opened and EReadError when reading fails.
QByteArray ReadWholeFile(const QString& fileName);

// Writes a file that comes piece by piece: the pieces go to a temporary file
// in the same folder, and Commit flushes it to disk and renames it over
// fileName. Raises EFCreateError when the file cannot be created (or the
// existing one may not be written) and EWriteError when writing fails;
// either way the old file is untouched and no temporary file is left behind.
// A file that is not committed goes when the object does.
class TSaveFile {
public:
    explicit TSaveFile(const QString& fileName);
    TSaveFile(const TSaveFile&) = delete;
    TSaveFile& operator=(const TSaveFile&) = delete;

    void Write(std::string_view bytes);
    void Commit();

private:
    [[noreturn]] void Fail();

    QSaveFile file_;
    std::size_t written_ = 0;
};

// Test seam: while set, a write fails once this many bytes have been written,
// as on a full disk.
void SetWriteLimitForTesting(std::optional<std::size_t> limit);
