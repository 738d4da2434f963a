#pragma once

#include <QString>
#include <QStringList>

// What the window program's command line asks for. Qt's own options (those
// QApplication takes, such as -platform NAME or -style NAME) are passed over
// and left to QApplication; "--" ends the options.
struct TCommandLine {
    enum class TAction {
        Run,     // start the window, opening File when it is not empty
        Help,    // print HelpText() on standard output, exit 0
        Version, // print VersionText() on standard output, exit 0
        Wrong,   // print Error and UsageLine() on standard error, exit 2
    };
    TAction Action = TAction::Run;
    QString File;  // as given; the caller makes it absolute
    QString Error; // for Wrong: what was wrong, in one line
};

// arguments excludes the program's name.
TCommandLine ParseCommandLine(const QStringList& arguments);

QString UsageLine();
QString HelpText();
QString VersionText();
