#pragma once

#include "GraphFormats/FormatError.h"
#include "Platform/Exceptions.h"

#include <QString>

#include <new>
#include <string>

// The message of a failure to read `file`: the file's name on a line of its
// own, then the reader's message unchanged.
std::string FileReadFailure(const QString& file, const std::string& message);

// Runs `read`, which reads `file`. A failure whose message does not name the
// file is raised again with the name (FileReadFailure), so that the error
// box says which file could not be read; "Cannot open file ..." and the
// foreign formats' "Cannot import ..." name it already and pass unchanged.
template <class Read> void ReadingFile(const QString& file, Read&& read) {
    try {
        read();
    } catch (const EFOpenError&) {
        throw;
    } catch (const EGraphFormatError&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(FileReadFailure(file, e.Message()));
    } catch (const std::bad_alloc&) {
        throw Exception(FileReadFailure(file, EOutOfMemory().Message()));
    }
}
