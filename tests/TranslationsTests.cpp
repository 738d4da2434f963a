// Which translators start-up installs for which locale, and that the
// command line's output contexts stay English while its messages follow
// the locale. The catalogues are made here from small .ts files by lrelease.

#include "Desktop/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A program folder whose translations/ holds quillet_LANG.qm for each
// language given, each translating one message text and one report text
// to "LANG: text".
class TranslationsFolder {
public:
    explicit TranslationsFolder(const QStringList& languages) {
        QDir(dir_.path()).mkpath(QStringLiteral("translations"));
        for (const QString& language : languages) {
            const QString ts = dir_.filePath(QStringLiteral("quillet_%1.ts").arg(language));
            QFile file(ts);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral(
                           "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                           "<TS version=\"2.1\" language=\"%1\">\n"
                           "<context><name>TForm1</name><message><source>Delete graph</source>"
                           "<translation>%1: Delete graph</translation></message></context>\n"
                           "<context><name>Report</name><message><source>Total weight: %2</source>"
                           "<translation>%1: Total weight: %2</translation></message></context>\n"
                           "</TS>\n")
                           .arg(language, QStringLiteral("%1"))
                           .toUtf8());
            file.close();
            const QString qm =
                dir_.filePath(QStringLiteral("translations/quillet_%1.qm").arg(language));
            EXPECT_EQ(QProcess::execute(QStringLiteral("/usr/lib/qt6/bin/lrelease"),
                                        {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm}),
                      0);
        }
    }
    QString ProgramFolder() const { return dir_.path() + QLatin1Char('/'); }

private:
    QTemporaryDir dir_;
};

QString Message() {
    return QCoreApplication::translate("TForm1", "Delete graph");
}
QString ReportText() {
    return QCoreApplication::translate("Report", "Total weight: %1").arg(34);
}

struct LocaleCase {
    const char* locale;
    bool keepOutputEnglish;
    const char* message;
    const char* report;
};

class InstallTranslationsTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(InstallTranslationsTest, TranslatesWhatTheLocaleAndTheProgramAskFor) {
    const LocaleCase& c = GetParam();
    const TranslationsFolder folder({QStringLiteral("de"), QStringLiteral("pt_BR")});
    {
        const auto installed =
            InstallTranslations(*QCoreApplication::instance(), folder.ProgramFolder(),
                                QLocale(QString::fromLatin1(c.locale)), c.keepOutputEnglish);
        EXPECT_EQ(Message(), QString::fromUtf8(c.message));
        EXPECT_EQ(ReportText(), QString::fromUtf8(c.report));
    }
    // Gone with their owner: the next window or test is English again.
    EXPECT_EQ(Message(), QStringLiteral("Delete graph"));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, InstallTranslationsTest,
    ::testing::Values(LocaleCase{"de_DE", false, "de: Delete graph", "de: Total weight: 34"},
                      LocaleCase{"de_AT", false, "de: Delete graph", "de: Total weight: 34"},
                      LocaleCase{"pt_BR", false, "pt_BR: Delete graph", "pt_BR: Total weight: 34"},
                      // The command line: messages translated, its output as written.
                      LocaleCase{"de_DE", true, "de: Delete graph", "Total weight: 34"},
                      // English, no locale and a language without a file stay English.
                      LocaleCase{"en_US", false, "Delete graph", "Total weight: 34"},
                      LocaleCase{"C", false, "Delete graph", "Total weight: 34"},
                      LocaleCase{"fr_FR", false, "Delete graph", "Total weight: 34"}));

TEST(InstallTranslations, TheBuiltCataloguesAreFoundBesideTheProgram) {
    for (const char* language : {"de", "fr", "es", "pt_BR"})
        EXPECT_TRUE(QFile::exists(QStringLiteral(QUILLET_BUILD_DIR "/translations/quillet_%1.qm")
                                      .arg(QString::fromLatin1(language))))
            << language;
}

} // namespace
