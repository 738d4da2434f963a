#include "Platform/FileIO.h"

#include "Platform/Exceptions.h"

#include <QFile>
#include <QSaveFile>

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
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EFCreateError(fileName.toStdString());

    std::size_t toWrite = bytes.size();
    const bool limited = writeLimit && *writeLimit < toWrite;
    if (limited)
        toWrite = *writeLimit;
    const qint64 written = file.write(bytes.data(), static_cast<qint64>(toWrite));
    if (limited || written != static_cast<qint64>(toWrite)) {
        file.cancelWriting(); // the temporary file goes when `file` does
        throw EWriteError();
    }
    if (!file.commit())
        throw EWriteError();
}
