#pragma once

// View > Theme: how the picture and the panels beside it look. Classic is
// the default and leaves every control and pixel as it always was; the
// choice is kept in the settings for the next start.

#include "Picture/PictureTheme.h"

#include <QPalette>

#include <functional>

class QAction;
class QActionGroup;
class QWidget;
class TMemo;

class TThemeChooser {
public:
    // Where the settings keep the choice.
    static constexpr const char* SettingsKey = "View/Theme";

    // All must outlive the chooser. Each action of `choices` carries its
    // theme's key (ThemeKey) as its data; the one kept in the settings is
    // checked and its look taken at once.
    TThemeChooser(QWidget& client, TMemo& tutorial, TMemo& report, QWidget& aboutLine,
                  QActionGroup& choices);

    // Clears the picture and draws it again, set by the window.
    std::function<void()> Redraw;

    // The picture's theme; nullptr with Classic, so that painting is as
    // before themes.
    const TPictureTheme* Picture() const;
    TThemeKind Kind() const { return theme_.Kind; }

    // The menu's choice: taken, kept, and the picture drawn again.
    void Choose(const QAction& chosen);

private:
    void Take(TThemeKind kind);

    QWidget& client_;
    TMemo& tutorial_;
    TMemo& report_;
    QWidget& aboutLine_;
    QActionGroup& choices_;
    TPictureTheme theme_;
    // The panels' own palettes, given back when Classic comes again.
    QPalette clientPalette_;
    QPalette tutorialPalette_;
    QPalette reportPalette_;
    QPalette aboutPalette_;
};
