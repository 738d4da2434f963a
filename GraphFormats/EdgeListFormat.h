#pragma once

#include "GraphFormats/ForeignGraph.h"

#include <string>
#include <string_view>
#include <vector>

class TGraphList;

enum class TEdgeListSeparator { Comma, Blank };

// An edge list: one edge a line, "source target [weight]", the fields
// separated by tabs when the line has one, else by commas when it has one,
// else by runs of blanks; blanks around a field are not part of it. Empty
// lines and lines whose first non-blank character is '#' are skipped. The
// first other line is a header, and skipped, when its third field is there
// and is not a number, or when its first two fields are "source" and
// "target" in any case. No weight means 1 (and a notice counts those edges).
// Vertices come in the order in which the lines first name them. The text is
// UTF-8 (a byte order mark is allowed). Comma-separated files (the .csv
// kind) are read as RFC 4180 says: a field in double quotes keeps
// separators, tabs and line breaks, and "" in it is one quote.
// Raises EGraphFormatError, with the line, for a NUL byte, a line of fewer
// than two or more than three fields, an empty name, a quoted field without
// its closing quote, and text after a closing quote.
TForeignGraph ReadEdgeList(std::string_view bytes,
                           TEdgeListSeparator separator = TEdgeListSeparator::Blank);

// The graph's entries, one line "source<sep>target<sep>weight" each, vertex by
// vertex in entry order; comma-separated files start with the header
// "source,target,weight". Vertices without edges cannot be written; `left`
// receives a sentence naming them. Comma-separated names are quoted as RFC
// 4180 says where the reader needs it. Raises EGraphFormatError for an empty
// name, and in a blank-separated list for a name that the reader would read
// otherwise (holding a blank, a comma or a line break, or starting with '#').
std::string WriteEdgeList(const TGraphList& graph, TEdgeListSeparator separator,
                          std::vector<std::string>& left);
