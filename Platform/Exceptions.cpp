#include "Platform/Exceptions.h"

EStringListError::EStringListError(long long index)
    : Exception("List index out of bounds (" + std::to_string(index) + ")") {}

namespace {

std::string WithReason(std::string message, const std::string& reason) {
    if (!reason.empty())
        message += "\n" + reason;
    return message;
}

} // namespace

EFCreateError::EFCreateError(const std::string& fileName, const std::string& reason)
    : Exception(WithReason("Cannot create file " + fileName, reason)) {}

EFOpenError::EFOpenError(const std::string& fileName) : Exception("Cannot open file " + fileName) {}

EReadError::EReadError() : Exception("Stream read error") {}

EWriteError::EWriteError(const std::string& reason)
    : Exception(WithReason("Stream write error", reason)) {}

EFWriteError::EFWriteError(const std::string& fileName)
    : Exception("Cannot write file " + fileName) {}

EConvertError::EConvertError(const std::string& text)
    : Exception("'" + text + "' is not a valid integer value") {}

ERangeError::ERangeError() : Exception("Range check error") {}

EOutOfMemory::EOutOfMemory() : Exception("Out of memory") {}
