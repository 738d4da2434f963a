#include "Platform/Exceptions.h"

EStringListError::EStringListError(long long index)
    : Exception("List index out of bounds (" + std::to_string(index) + ")") {}

EFCreateError::EFCreateError(const std::string& fileName)
    : Exception("Cannot create file " + fileName) {}

EFOpenError::EFOpenError(const std::string& fileName) : Exception("Cannot open file " + fileName) {}

EReadError::EReadError() : Exception("Stream read error") {}

EWriteError::EWriteError() : Exception("Stream write error") {}

EFWriteError::EFWriteError(const std::string& fileName)
    : Exception("Cannot write file " + fileName) {}

EConvertError::EConvertError(const std::string& text)
    : Exception("'" + text + "' is not a valid integer value") {}

ERangeError::ERangeError() : Exception("Range check error") {}

EOutOfMemory::EOutOfMemory() : Exception("Out of memory") {}
