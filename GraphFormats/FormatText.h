#pragma once

// Text helpers that the foreign-format readers and writers share.

#include <QStringView>

#include <string>
#include <string_view>

// `text` without the leading and trailing characters found in `blanks`.
std::string_view Trim(std::string_view text, std::string_view blanks);

// Raises EGraphFormatError, on the line of the first NUL byte, when the bytes
// hold one: such a file is no text. `kind` names what the text would be
// ("DOT text", "an edge list").
void RefuseNulBytes(std::string_view bytes, const char* message);

// The text's UTF-8 bytes.
std::string Utf8(QStringView text);
// Latin-1 bytes (every byte one character) as UTF-8.
std::string Latin1ToUtf8(std::string_view latin1);
