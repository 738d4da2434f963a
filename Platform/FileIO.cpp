#include "Platform/FileIO.h"

#include "Platform/Exceptions.h"

#include <QFile>
#include <QSaveFile>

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

void WriteWholeFile(const QString& fileName, std::string_view bytes) {
    // Unbuffered: with a write buffer the bytes only reach the disk in
    // commit(), and QSaveFile renames over the old file even when that last
    // flush fails (a full disk would leave a truncated file in its place).
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EFCreateError(fileName.toStdString());
    // The temporary file goes when `file` does, unless commit() renamed it.
    const auto fail = [&file] {
        file.cancelWriting();
        throw EWriteError();
    };

    std::size_t toWrite = bytes.size();
    const bool limited = writeLimit && *writeLimit < toWrite;
    if (limited)
        toWrite = *writeLimit;
    const qint64 written = file.write(bytes.data(), static_cast<qint64>(toWrite));
    if (limited || written != static_cast<qint64>(toWrite) || !file.flush())
        fail();
#ifdef Q_OS_UNIX
    // commit() syncs too but ignores the result; a delayed write error (a
    // full disk on a network or copy-on-write filesystem) shows up here.
    if (::fsync(file.handle()) != 0)
        fail();
#endif
    if (!file.commit())
        throw EWriteError();
}
