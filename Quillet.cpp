// Quillet: draw a weighted graph and watch Kruskal's and Prim's algorithms
// find its minimal spanning tree.

#include "Editor/U_Quillet.h"
#include "Platform/TDialogs.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillet"));

    TQtDialogs dialogs;
    TForm1 Form1(dialogs);
    Form1.show();
    return app.exec();
}
