#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>

#include <string>
#include <vector>

// Reads the whole file in one go. Raises EFOpenError when it cannot be
// opened and EReadError when reading fails.
QByteArray ReadWholeFile(const QString& fileName);

// A file read from the start in pieces, named by the bytes of its path as
// the system takes them. Raises EFOpenError (with those bytes) when it cannot
// be opened or is a folder, and EReadError when reading fails.
class TReadFile {
public:
    static constexpr std::size_t UnknownSize = static_cast<std::size_t>(-1);

    explicit TReadFile(const std::string& nativePath);
    TReadFile(const TReadFile&) = delete;
    TReadFile& operator=(const TReadFile&) = delete;
    ~TReadFile();

    // Reads up to `count` bytes into `to`; 0 only at the end of the file.
    std::size_t Read(char* to, std::size_t count);
    // The size of a regular file when opened, UnknownSize for a pipe or a
    // device (whose end only a read finds).
    std::size_t Size() const { return size_; }

private:
    int fd_ = -1;
    std::size_t size_ = UnknownSize;
};

// Writes a file that comes piece by piece: the pieces go to a temporary file
// in the same folder, and Commit flushes it to disk and renames it over
// fileName. Raises EFCreateError when the file cannot be created (or the
// existing one may not be written) and EWriteError when writing fails, each
// with the system's reason;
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
    [[noreturn]] void Fail(const std::string& reason);

    QSaveFile file_;
    std::size_t written_ = 0;
};

// Writes `bytes` as the whole of fileName through a TSaveFile, a piece at a
// time; run as a job, it reports and may stop (EJobCancelled) before the
// file is complete, the old file then staying as it was.
void WriteFileInPieces(const QString& fileName, std::string_view bytes);

// Test seam: while set, a write fails once this many bytes have been written,
// as on a full disk.
void SetWriteLimitForTesting(std::optional<std::size_t> limit);

// Whether a save could make or replace the file: its folder may be written
// (the new file is made beside it), and so may the file when it exists.
bool CanReplaceFile(const QString& fileName);
// Test seam: while set, no file in these folders can be replaced, as for a
// user without the rights (the tests may run as root, whom no mode stops).
void SetReadOnlyFoldersForTesting(std::vector<QString> folders);
