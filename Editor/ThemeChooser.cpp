/*
 * Applies one of several looks to the picture, the client area, the two memos and the about line,
 * and keeps the choice in the settings. The constructor copies the four widgets' palettes, then
 * applies the kept theme; Choose stores and applies a later one, and both go through Take. Only
 * Dark changes widget palettes, and it is worked out from the copies, so repeated switching never
 * builds on an already darkened palette. Other themes act through Picture alone.
 */
#include "Editor/ThemeChooser.h"

#include "Platform/TMemo.h"

#include <QAction>
#include <QActionGroup>
#include <QSettings>
#include <QWidget>

namespace {

QPalette DarkPalette(QPalette palette) {
    const QColor ground(0x25, 0x25, 0x25);
    const QColor panel(0x2D, 0x2D, 0x2D);
    const QColor text(0xEE, 0xEE, 0xEE);
    palette.setColor(QPalette::Window, ground);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, panel);
    palette.setColor(QPalette::AlternateBase, ground);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, panel);
    palette.setColor(QPalette::ButtonText, text);
    // Greyed controls must still look greyed.
    const QColor greyed(0x80, 0x80, 0x80);
    // setColor without a group sets a role for every colour group, Disabled included, so these
    // overrides have to come after the calls above.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, greyed);
    return palette;
}

// The about line's link colour, light enough to read on the dark ground.
QPalette DarkLinkPalette(QPalette palette) {
    palette.setColor(QPalette::WindowText, QColor(0x8A, 0xB4, 0xF8));
    return palette;
}

} // namespace

TThemeChooser::TThemeChooser(QWidget& client, TMemo& tutorial, TMemo& report, QWidget& aboutLine,
                             QActionGroup& choices)
    : client_(client), tutorial_(tutorial), report_(report), aboutLine_(aboutLine),
      choices_(choices), clientPalette_(client.palette()), tutorialPalette_(tutorial.palette()),
      reportPalette_(report.palette()), aboutPalette_(aboutLine.palette()) {
    const TThemeKind kept =
        ThemeOfKey(QSettings().value(QString::fromLatin1(SettingsKey)).toString());
    for (QAction* a : choices_.actions())
        a->setChecked(ThemeOfKey(a->data().toString()) == kept);
    if (kept != TThemeKind::Classic)
        Take(kept);
}

const TPictureTheme* TThemeChooser::Picture() const {
    return theme_.Classic() ? nullptr : &theme_;
}

void TThemeChooser::Choose(const QAction& chosen) {
    const TThemeKind kind = ThemeOfKey(chosen.data().toString());
    // Stored before the early return, so choosing the theme already on show still writes its key.
    QSettings().setValue(QString::fromLatin1(SettingsKey), ThemeKey(kind));
    if (kind == theme_.Kind)
        return;
    Take(kind);
    if (Redraw)
        Redraw();
}

void TThemeChooser::Take(TThemeKind kind) {
    // Read before theme_ is replaced: only a change away from Dark has palettes to give back, and
    // Classic to Projector touches none.
    const bool wasDark = theme_.Kind == TThemeKind::Dark;
    theme_ = PictureTheme(kind);
    if (kind == TThemeKind::Dark) {
        client_.setPalette(DarkPalette(clientPalette_));
        tutorial_.setPalette(DarkPalette(tutorialPalette_));
        report_.setPalette(DarkPalette(reportPalette_));
        aboutLine_.setPalette(DarkLinkPalette(aboutPalette_));
    } else if (wasDark) {
        client_.setPalette(clientPalette_);
        tutorial_.setPalette(tutorialPalette_);
        report_.setPalette(reportPalette_);
        aboutLine_.setPalette(aboutPalette_);
    }
}
