#pragma once

#include <QString>
#include <QTranslator>

#include <memory>
#include <set>
#include <vector>

class QCoreApplication;
class QLocale;

// The program's translations, one `quillet_LANG.qm` per language in the
// `translations/` folder that comes with the program (see DataFiles.h), and
// Qt's own base translations (`qtbase_LANG.qm`) from Qt's folder.
//
// The texts of the program's output that scripts read (the report lines,
// --count, --explain and the like) keep their English form on the command
// line in every locale; the window shows them translated. Those texts are
// translated in the contexts that OutputContexts() names.

// The contexts whose texts quillet-mst prints as output, not as messages.
const std::set<QString>& OutputContexts();

// Loads and installs the translators for `locale` (its UI languages in
// order, as QLocale::system() takes them from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG) on `app`, and returns them; they must live as long
// as they are installed. No file for the language installs nothing, so the
// program stays in English. With `keepOutputEnglish` the contexts of
// OutputContexts() are left untranslated (the command line).
std::vector<std::unique_ptr<QTranslator>> InstallTranslations(QCoreApplication& app,
                                                              const QString& programFolder,
                                                              const QLocale& locale,
                                                              bool keepOutputEnglish = false);

// A counted text (%n) in English when no translation holds it: `translated`
// is QCoreApplication::translate's answer for `source` and `n`, `english`
// the text with its English plural, which Qt's own fallback cannot make.
QString CountedText(const QString& translated, const char* source, int n, const QString& english);
