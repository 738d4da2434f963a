#pragma once

// The lesson graphs that come with the program: each shows one thing about
// minimal spanning trees, told by its one-line note. The build writes them
// (MakeLessonGraphs) into the examples folder beside the sample, and the
// window's Examples menu lists them in this order.

#include <memory>
#include <string>
#include <vector>

class TGraphList;

struct TLessonGraph {
    std::string Id;    // the file's name without the extension; "sample" is the sample itself
    std::string Title; // as the menu shows it
    std::string Note;  // one line: what the graph shows
};

// The folder, beside the sample, that holds the lesson graphs' files.
inline constexpr const char* LessonFolder = "examples";

// Every lesson graph, the sample first.
const std::vector<TLessonGraph>& LessonGraphs();

// The file of the lesson, relative to the folder of the sample: the sample
// is Default.gra itself, the others are examples/ID.gra.
std::string LessonFile(const TLessonGraph& lesson);

// The lesson's graph as the build writes it; nothing for the sample, which
// the build writes on its own.
std::unique_ptr<TGraphList> MakeLessonGraph(const TLessonGraph& lesson);
