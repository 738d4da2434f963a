/*
 * Turns the argument list into one TCommandLine that says what to run, print or report, and holds
 * the texts to print. ParseCommandLine walks the arguments once from left to right and stops at
 * the first help, version or error, so their order decides which of them wins. Qt's options are
 * recognised only so that they and their values are not mistaken for a graph file; they leave no
 * trace in the result.
 */
#include "Desktop/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

#ifndef QUILLET_VERSION
// Must be a string literal, since VersionText joins it to its neighbours at compile time.
#define QUILLET_VERSION "0"
#endif

namespace {

// The options that QApplication and QGuiApplication document and take from
// the arguments themselves, with one dash or two. Those of the first group
// take a value, as the next argument or after "=".
constexpr std::array<std::string_view, 12> QtOptionsWithValue = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "style",           "stylesheet",         "display",       "geometry"};
constexpr std::array<std::string_view, 3> QtFlags = {"reverse", "widgetcount", "qmljsdebugger"};

// The option's name without its dashes and without an "=value".
std::string_view OptionName(const QByteArray& argument) {
    std::string_view name(argument.constData(), static_cast<std::size_t>(argument.size()));
    name.remove_prefix(name.starts_with("--") ? 2 : 1);
    return name.substr(0, name.find('='));
}

bool HasInlineValue(const QByteArray& argument) {
    return argument.contains('=');
}

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TCommandLine Wrong(const QString& error) {
    TCommandLine line;
    line.Action = TCommandLine::TAction::Wrong;
    line.Error = error;
    return line;
}

} // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) {
    TCommandLine line;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" is one character long and so counts as a file name, as does everything after
        // "--".
        const bool isOption =
            !optionsEnded && argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
        if (!isOption) {
            // An empty File means that none was seen yet, which holds because empty names are
            // refused below.
            if (!line.File.isEmpty())
                return Wrong(QStringLiteral("only one graph file can be opened"));
            if (argument.isEmpty())
                return Wrong(QStringLiteral("the file name is empty"));
            line.File = argument;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.Action = TCommandLine::TAction::Help;
            return line;
        } else if (argument == QLatin1String("--version")) {
            line.Action = TCommandLine::TAction::Version;
            return line;
        } else {
            // Kept in a variable because name is a view into it and would dangle with a temporary.
            const QByteArray bytes = argument.toUtf8();
            const std::string_view name = OptionName(bytes);
            if (IsOneOf(name, QtOptionsWithValue)) {
                // The increment steps over a value given as the next argument, whatever it looks
                // like: with "-style fusion a.gra" i goes from 0 to 1 here and the loop goes on at
                // 2. An inline value skips the increment.
                if (!HasInlineValue(bytes) && ++i == arguments.size())
                    return Wrong(QStringLiteral("option %1 needs a value").arg(argument));
            } else if (!IsOneOf(name, QtFlags)) {
                return Wrong(QStringLiteral("unknown option %1").arg(argument));
            }
        }
    }
    return line;
}

QString UsageLine() {
    return QStringLiteral("Usage: quillet [--help] [--version] [FILE.gra]");
}

QString HelpText() {
    return UsageLine() +
           QStringLiteral(
               "\n"
               "Draw a weighted graph and watch Kruskal's and Prim's algorithms find\n"
               "its minimal spanning tree.\n"
               "\n"
               "  FILE.gra    open this graph file in place of Default.gra\n"
               "  -h, --help  print this help and exit\n"
               "  --version   print the version and exit\n"
               "\n"
               "Qt's own options, such as -platform NAME or -style NAME, are taken too.\n");
}

QString VersionText() {
    return QStringLiteral("quillet " QUILLET_VERSION "\n");
}
