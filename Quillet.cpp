// Quillet: draw a weighted graph and watch Kruskal's and Prim's algorithms
// find its minimal spanning tree.
//
//   quillet [FILE.gra]    opens FILE.gra at start-up in place of Default.gra
//   quillet --help | --version
//
// A wrong command line prints the usage on standard error and exits with 2.
// The command line is read before the application object exists, so that
// --help, --version and a wrong option need no display.

#include "Desktop/CommandLine.h"
#include "Desktop/Translations.h"
#include "Editor/U_Quillet.h"
#include "GraphFormats/SfdpLayout.h"
#include "Platform/TDialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>

#include <cstdio>
#include <optional>

int main(int argc, char* argv[]) {
    // Started by a layout as its helper process: that alone.
    if (const std::optional<int> helper = SfdpHelper(argc, argv))
        return *helper;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    const TCommandLine command = ParseCommandLine(arguments);
    switch (command.Action) {
    case TCommandLine::TAction::Help:
        std::fputs(HelpText().toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    case TCommandLine::TAction::Version:
        std::fputs(VersionText().toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    case TCommandLine::TAction::Wrong:
        std::fprintf(stderr, "quillet: %s\n%s\n", command.Error.toLocal8Bit().constData(),
                     UsageLine().toLocal8Bit().constData());
        return 2;
    case TCommandLine::TAction::Run:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillet"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLET_VERSION));
    // The desktop entry's name, so that the desktop matches the window to it.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLET_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(QUILLET_APP_ID)));
    const auto translators = InstallTranslations(
        app, QCoreApplication::applicationDirPath() + QLatin1Char('/'), QLocale::system());

    TQtDialogs dialogs;
    TForm1 Form1(dialogs);
    if (!command.File.isEmpty())
        Form1.SetStartFile(QFileInfo(command.File).absoluteFilePath());
    Form1.show();
    return app.exec();
}
