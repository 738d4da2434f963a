#pragma once

// What a screen reader finds in the window: a name for every control that
// shows no caption of its own, and a status text that says each step of a
// run or an exercise as the report gets it.

#include <QCoreApplication>
#include <QString>

class QWidget;
class TMemo;
class TPlayerBar;
class TPracticeBar;
class TReasoningPanel;

class TScreenReader {
public:
    // The status text's name, which a screen reader reads before the text
    // (in the window's language).
    static constexpr const char* StatusName = QT_TRANSLATE_NOOP("TScreenReader", "Run status");

    // All must outlive the room; the status text is made in `client`, where
    // it takes no room and paints nothing.
    TScreenReader(QWidget& client, QWidget& picture, TMemo& tutorial, TMemo& report,
                  TReasoningPanel& reasoning, TPlayerBar& player, TPracticeBar& practice);

    // The widget that carries the status text as its accessible description.
    QWidget& Status() const { return *status_; }

private:
    // The report's last line that is not blank, as the status text.
    void FollowReport();

    TMemo& report_;
    QWidget* status_ = nullptr;
};
