/*
 * Joins the file's name, with native separators, and the reader's message into one UTF-8 text.
 */
#include "Editor/FileReadFailure.h"

#include <QCoreApplication>
#include <QDir>

std::string FileReadFailure(const QString& file, const std::string& message) {
    return QCoreApplication::translate("TForm1", "Cannot read %1")
               .arg(QDir::toNativeSeparators(file))
               .toStdString() +
           '\n' + message;
}
