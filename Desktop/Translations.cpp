#include "Desktop/Translations.h"

#include "Desktop/DataFiles.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The program's translator with the output contexts passed over, so that
// the command line prints them as written.
class TMessagesOnlyTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (context && OutputContexts().count(QString::fromLatin1(context)))
            return {};
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

// The program's translations folder: beside the program when built, in the
// shared data folder when installed.
QString TranslationsFolder(const QString& programFolder) {
    const QString marker = FindProgramFile(programFolder, QStringLiteral("translations"));
    return marker.isEmpty() ? programFolder + QStringLiteral("translations") : marker;
}

} // namespace

const std::set<QString>& OutputContexts() {
    static const std::set<QString> contexts{
        QStringLiteral("Report"),
        QStringLiteral("Explain"),
        QStringLiteral("Worksheet"),
    };
    return contexts;
}

std::vector<std::unique_ptr<QTranslator>> InstallTranslations(QCoreApplication& app,
                                                              const QString& programFolder,
                                                              const QLocale& locale,
                                                              bool keepOutputEnglish) {
    std::vector<std::unique_ptr<QTranslator>> installed;
    // The UI languages in the user's order of preference: the first with a
    // translation wins, and English, the program's own language, ends the
    // search ("en_GB:de" stays English).
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            break;
        auto program = keepOutputEnglish ? std::make_unique<TMessagesOnlyTranslator>()
                                         : std::make_unique<QTranslator>();
        if (!program->load(QStringLiteral("quillet_") + language,
                           TranslationsFolder(programFolder)))
            continue;
        app.installTranslator(program.get());
        installed.push_back(std::move(program));
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            app.installTranslator(qt.get());
            installed.push_back(std::move(qt));
        }
        break;
    }
    return installed;
}

QString CountedText(const QString& translated, const char* source, int n, const QString& english) {
    QString untranslated = QString::fromUtf8(source);
    untranslated.replace(QStringLiteral("%n"), QString::number(n));
    return translated == untranslated ? english : translated;
}
