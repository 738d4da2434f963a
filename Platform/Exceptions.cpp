/*
 * Builds the finished message while the exception is constructed, so its language is the one in
 * force at the throw and later handlers only read it. QT_TRANSLATE_NOOP returns the literal
 * unchanged and marks it for translation extraction; Tell does the lookup and fills in %1.
 */
#include "Platform/Exceptions.h"

#include "Platform/MessageText.h"

// The temporary string outlives the call to Tell, which takes only a view of it; index -1 ends the
// text with "(-1)".
EStringListError::EStringListError(long long index)
    : Exception(Tell(QT_TRANSLATE_NOOP("Messages", "List index out of bounds (%1)"),
                     {std::to_string(index)})) {}

namespace {

// The reason is joined after Tell has run, so it is neither translated nor searched for %1.
std::string WithReason(std::string message, const std::string& reason) {
    // An empty reason adds no line break, leaving a one-line message.
    if (!reason.empty())
        message += "\n" + reason;
    return message;
}

} // namespace

EFCreateError::EFCreateError(const std::string& fileName, const std::string& reason)
    : Exception(WithReason(Tell(QT_TRANSLATE_NOOP("Messages", "Cannot create file %1"), {fileName}),
                           reason)) {}

EFOpenError::EFOpenError(const std::string& fileName)
    : Exception(Tell(QT_TRANSLATE_NOOP("Messages", "Cannot open file %1"), {fileName})) {}

EReadError::EReadError() : Exception(Tell(QT_TRANSLATE_NOOP("Messages", "Stream read error"))) {}

EWriteError::EWriteError(const std::string& reason)
    : Exception(WithReason(Tell(QT_TRANSLATE_NOOP("Messages", "Stream write error")), reason)) {}

EFWriteError::EFWriteError(const std::string& fileName)
    : Exception(Tell(QT_TRANSLATE_NOOP("Messages", "Cannot write file %1"), {fileName})) {}

// Filling is a single pass, so a rejected text of "%1" is shown as it stands.
EConvertError::EConvertError(const std::string& text)
    : Exception(Tell(QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid integer value"), {text})) {}

ERangeError::ERangeError() : Exception(Tell(QT_TRANSLATE_NOOP("Messages", "Range check error"))) {}

// Left untranslated: a translation would ask for memory.
EOutOfMemory::EOutOfMemory() : Exception("Out of memory") {}
