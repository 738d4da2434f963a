#include "Platform/FileIO.h"

#include "Platform/Exceptions.h"

#include <QFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

std::optional<std::size_t> writeLimit;

} // namespace

void SetWriteLimitForTesting(std::optional<std::size_t> limit) {
    writeLimit = limit;
}

QByteArray ReadWholeFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(fileName.toStdString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EReadError();
    return bytes;
}

TSaveFile::TSaveFile(const QString& fileName) : file_(fileName) {
    // Unbuffered: with a write buffer the bytes only reach the disk in
    // commit(), and QSaveFile renames over the old file even when that last
    // flush fails (a full disk would leave a truncated file in its place).
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EFCreateError(fileName.toStdString());
}

void TSaveFile::Fail() {
    file_.cancelWriting();
    throw EWriteError();
}

void TSaveFile::Write(std::string_view bytes) {
    std::size_t toWrite = bytes.size();
    const bool limited = writeLimit && *writeLimit - std::min(*writeLimit, written_) < toWrite;
    if (limited)
        toWrite = *writeLimit - std::min(*writeLimit, written_);
    const qint64 written =
        toWrite == 0 ? 0 : file_.write(bytes.data(), static_cast<qint64>(toWrite));
    if (limited || written != static_cast<qint64>(toWrite))
        Fail();
    written_ += toWrite;
}

void TSaveFile::Commit() {
    if (!file_.flush())
        Fail();
#ifdef Q_OS_UNIX
    // commit() syncs too but ignores the result; a delayed write error (a
    // full disk on a network or copy-on-write filesystem) shows up here.
    if (::fsync(file_.handle()) != 0)
        Fail();
#endif
    // The temporary file goes with file_ unless commit() renamed it.
    if (!file_.commit())
        throw EWriteError();
}
