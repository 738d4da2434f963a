#pragma once

#include <stdexcept>
#include <string>

// The program's failures. Every error that a command can meet derives from
// Exception and carries the text that the error box shows.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A position outside a list: "List index out of bounds (%d)".
class EStringListError : public Exception {
public:
    explicit EStringListError(long long index);
};

// A file that cannot be created for writing: "Cannot create file %s", and
// the system's reason on a line of its own when it gave one.
class EFCreateError : public Exception {
public:
    explicit EFCreateError(const std::string& fileName, const std::string& reason = {});
};

// A file that cannot be opened for reading: "Cannot open file %s".
class EFOpenError : public Exception {
public:
    explicit EFOpenError(const std::string& fileName);
};

// A read that ends before a field is complete: "Stream read error".
class EReadError : public Exception {
public:
    EReadError();

protected:
    explicit EReadError(const std::string& message) : Exception(message) {}
};

// A graph file whose content makes no sense (an index out of range, a
// duplicate entry...). It is a read error with a message that says where.
class EGraphFileError : public EReadError {
public:
    explicit EGraphFileError(const std::string& message) : EReadError(message) {}
};

// A write that could not be completed: "Stream write error", and the
// system's reason (a full disk, a read-only file system) on a line of its own
// when it gave one.
class EWriteError : public Exception {
public:
    explicit EWriteError(const std::string& reason = {});
};

// A write to a named file that could not be completed: "Cannot write file %s".
class EFWriteError : public Exception {
public:
    explicit EFWriteError(const std::string& fileName);
};

// A text that is not a number: "'%s' is not a valid integer value".
class EConvertError : public Exception {
public:
    explicit EConvertError(const std::string& text);
};

// A count that cannot be: "Range check error".
class ERangeError : public Exception {
public:
    ERangeError();
};

// "Out of memory".
class EOutOfMemory : public Exception {
public:
    EOutOfMemory();
};
