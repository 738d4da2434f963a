// Writes the lesson graphs that the build places beside the sample, in
// FOLDER/examples/, one graph file each.

#include "Exercises/LessonGraphs.h"
#include "GraphStore/UTGraphSearch.h"
#include "Platform/Exceptions.h"

#include <QDir>
#include <QString>

#include <cstdio>

// Takes one folder, makes the examples folder in it, then saves the graphs in list order; the
// first Exception ends the run with 1, and files already saved stay.
int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder exists, so a repeated run passes here.
    if (!folder.mkpath(QString::fromLatin1(LessonFolder))) {
        std::fprintf(stderr, "cannot make %s/%s\n", argv[1], LessonFolder);
        return 1;
    }
    try {
        // A null graph, as for the sample, is skipped.
        for (const TLessonGraph& lesson : LessonGraphs())
            if (const auto graph = MakeLessonGraph(lesson))
                graph->SaveGraph(folder.filePath(QString::fromStdString(LessonFile(lesson))));
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
