#pragma once

#include "Platform/Exceptions.h"

#include <string>

// A foreign graph file that cannot be read or written: its message names the
// file and, where the reader knows it, the line. The graph in memory is never
// touched by a failed import.
class EGraphFormatError : public Exception {
public:
    // `line` 0: the place in the file is not known.
    explicit EGraphFormatError(const std::string& message, int line = 0)
        : Exception(message), detail_(message), line_(line) {}
    EGraphFormatError(const std::string& message, const std::string& detail, int line)
        : Exception(message), detail_(detail), line_(line) {}

    // The message without the file's name and line.
    const std::string& Detail() const { return detail_; }
    int Line() const { return line_; }

private:
    std::string detail_;
    int line_ = 0;
};
