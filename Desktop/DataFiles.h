#pragma once

#include <QString>

// Where the program finds the files that come with it. Built, they sit
// beside the program; installed, the program is in PREFIX/bin/ and they are
// in PREFIX/share/quillet/. Both folders are paths that end with a separator.

// PREFIX/share/quillet/ for a program in PREFIX/bin/.
QString SharedDataFolder(const QString& programFolder);

// The full path of the file `name` in the program's folder when it is there,
// else in the shared data folder when it is there; empty when in neither.
QString FindProgramFile(const QString& programFolder, const QString& name);
