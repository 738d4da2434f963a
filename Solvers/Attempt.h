#pragma once

// A learner's answer as text, graded line by line, and the attempt file the
// window saves: what quillet-mst --grade reads and prints.
//
// The answer format, UTF-8, one step per line: "U V" or "U V W" (W picks
// among parallel entries; without it, the lightest entry between U and V,
// the first in scan order among equals). Blank lines and lines starting with
// "#" are ignored; fields are separated by blanks or tabs. For Prim's run the
// first step line may be "start X" (by default the vertex at position 0).
// Names are matched exactly first, then ignoring case.

#include "Platform/Exceptions.h"
#include "Solvers/Grading.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TGraphList;

struct TAnswerStep {
    int LineNumber = 0; // 1-based, in the text
    std::string First;  // the names as written (UTF-8)
    std::string Second;
    std::optional<std::int32_t> Weight;
};

struct TAnswer {
    std::optional<std::string> Start; // Prim's "start X", as written
    std::vector<TAnswerStep> Steps;
    // From a header comment "... fingerprint HEX": the graph it was made on.
    std::optional<std::string> Fingerprint;
};

// A line of an answer that is no step: the message says which and why.
class EAnswerError : public EReadError {
public:
    explicit EAnswerError(const std::string& message) : EReadError(message) {}
};

// Raises EAnswerError for a line that is no step.
TAnswer ParseAnswer(std::string_view text, TRunKind kind);

// The vertex of that name (UTF-8, as written), or -1.
int VertexNamed(const TGraphList& graph, std::string_view name);
// The entry between two vertices of that weight, or the lightest one; the
// first in scan order among equals. A vertex joined to itself: its loops.
std::optional<TEntryRef> EntryBetween(const TGraphList& graph, int a, int b,
                                      std::optional<std::int32_t> weight);

// One graded step as quillet-mst --grade prints it (UTF-8): "ok U V W",
// "cycle U V W via X1 ... Xk", "lighter U V W: X Y W2", "detached U V W",
// "done U V W" or "unknown U V", then " [misconception]" when one applies.
// `first` is the end written first (for a known entry); an unknown step is
// written with the names as given.
std::string GradeLine(const TGraphList& graph, const TGrade& grade, int first,
                      std::string_view firstText, std::string_view secondText);

// The closing line: "complete, N mistakes" or "incomplete after K of T
// steps, N mistakes".
std::string ClosingGradeLine(const TGrader& grader, std::size_t mistakes);

// Every line quillet-mst --grade prints for the answer, in order.
std::vector<std::string> GradeAnswer(const TGraphList& graph, TRunKind kind, const TAnswer& answer);

// Sixteen hexadecimal digits of SHA-256 over what the graph's trees depend on
// (names in order, each entry's far end and weight), so a moved vertex keeps
// the fingerprint and a changed weight does not.
std::string GraphFingerprint(const TGraphList& graph);

// One graded click of an attempt: the entry, as clicked, and its grade.
struct TAttemptStep {
    TEntryRef Entry;
    TGrade Grade;
    double Seconds = 0; // since the step before (or the attempt's start)
};

// The attempt in the answer format: a header comment with the run, the
// graph's file name and fingerprint, "start X" for Prim's run, then each step
// as "U V W" (U the entry's owner) followed by a comment with its grade line
// and seconds. Regraded with the same run, it gives the same lines.
std::string AttemptText(const TGraphList& graph, TRunKind kind, int start,
                        std::string_view graphFileName, const std::vector<TAttemptStep>& steps);
