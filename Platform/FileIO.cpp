#include "Platform/FileIO.h"

#include "Platform/Exceptions.h"
#include "Platform/TJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::optional<std::size_t> writeLimit;
std::vector<QString> readOnlyFolders;

} // namespace

void SetWriteLimitForTesting(std::optional<std::size_t> limit) {
    writeLimit = limit;
}

void SetReadOnlyFoldersForTesting(std::vector<QString> folders) {
    readOnlyFolders = std::move(folders);
}

bool CanReplaceFile(const QString& fileName) {
    const QFileInfo file(fileName);
    const QFileInfo folder(file.absolutePath());
    for (const QString& readOnly : readOnlyFolders)
        if (QDir::cleanPath(QDir(readOnly).absolutePath()) == folder.absoluteFilePath())
            return false;
    return folder.isDir() && folder.isWritable() && (!file.exists() || file.isWritable());
}

QByteArray ReadWholeFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw EFOpenError(fileName.toStdString());
    // In pieces, so that a read under way as a job reports and can stop,
    // each read straight into its place: the size the file has when opened
    // is made room for at once, and a file that turns out longer (or has no
    // size, as a pipe) grows as it comes.
    constexpr qint64 Piece = 1 << 20;
    const qint64 size = std::max<qint64>(file.size(), 0);
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        if (done == bytes.size())
            bytes.resize(done + Piece);
        const qint64 got = file.read(bytes.data() + done, std::min(Piece, bytes.size() - done));
        if (got < 0 || file.error() != QFileDevice::NoError)
            throw EReadError();
        if (got == 0)
            break;
        done += got;
        JobStep(static_cast<std::uint64_t>(done), static_cast<std::uint64_t>(size));
    }
    bytes.truncate(done);
    return bytes;
}

TReadFile::TReadFile(const std::string& nativePath) {
    fd_ = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd_ >= 0 && ::fstat(fd_, &info) == 0 && !S_ISDIR(info.st_mode)) {
        if (S_ISREG(info.st_mode))
            size_ = static_cast<std::size_t>(info.st_size);
        return;
    }
    if (fd_ >= 0)
        ::close(fd_);
    throw EFOpenError(nativePath);
}

TReadFile::~TReadFile() {
    ::close(fd_);
}

std::size_t TReadFile::Read(char* to, std::size_t count) {
    for (;;) {
        const ssize_t got = ::read(fd_, to, count);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw EReadError();
    }
}

TSaveFile::TSaveFile(const QString& fileName) : file_(fileName) {
    // Unbuffered: with a write buffer the bytes only reach the disk in
    // commit(), and QSaveFile renames over the old file even when that last
    // flush fails (a full disk would leave a truncated file in its place).
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EFCreateError(fileName.toStdString(), file_.errorString().toStdString());
}

void TSaveFile::Fail(const std::string& reason) {
    file_.cancelWriting();
    throw EWriteError(reason);
}

void TSaveFile::Write(std::string_view bytes) {
    std::size_t toWrite = bytes.size();
    const bool limited = writeLimit && *writeLimit - std::min(*writeLimit, written_) < toWrite;
    if (limited)
        toWrite = *writeLimit - std::min(*writeLimit, written_);
    // A short write is tried on with the rest, so that the failure that
    // stops it comes with the system's reason.
    for (std::size_t done = 0; done < toWrite;) {
        const qint64 written =
            file_.write(bytes.data() + done, static_cast<qint64>(toWrite - done));
        if (written <= 0)
            Fail(file_.errorString().toStdString());
        done += static_cast<std::size_t>(written);
    }
    if (limited)
        Fail(std::strerror(ENOSPC)); // as the full disk it stands for says
    written_ += toWrite;
}

void TSaveFile::Commit() {
    if (!file_.flush())
        Fail(file_.errorString().toStdString());
    // commit() syncs too but ignores the result; a delayed write error (a
    // full disk on a network or copy-on-write filesystem) shows up here.
    if (::fsync(file_.handle()) != 0)
        Fail(std::strerror(errno));
    // The temporary file goes with file_ unless commit() renamed it.
    if (!file_.commit())
        throw EWriteError(file_.errorString().toStdString());
}

void WriteFileInPieces(const QString& fileName, std::string_view bytes) {
    constexpr std::size_t Piece = 1 << 20;
    TSaveFile file(fileName);
    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t piece = std::min(Piece, bytes.size() - done);
        file.Write(bytes.substr(done, piece));
        done += piece;
        JobStep(done, bytes.size());
    }
    file.Commit();
}
