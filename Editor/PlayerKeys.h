#pragma once

#include "Solvers/RunState.h"

#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

// The player's keys, whatever widget of the window has the focus: Space (or
// K, or the keyboard's play/pause key) play/pause, Right step forward, Left
// step back, Home to start, End to end, Escape stop. It watches the
// application's key presses, so a focused text panel never sees them, and
// takes them only while Active() says a recording is on show; otherwise they
// reach the widgets as usual. Space on a focused button or check box presses
// it, as in every window: K pauses there. Keys meant for another window (a
// dialog, a pop-up menu) are left alone.
class TPlayerKeys : public QObject {
    Q_OBJECT
public:
    TPlayerKeys(QWidget& window, std::function<bool()> active,
                std::function<void(TRunCommand)> command);
    ~TPlayerKeys() override;

    // The command of an unmodified key press, if it is one of the six.
    static std::optional<TRunCommand> CommandOf(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<bool()> active_;
    std::function<void(TRunCommand)> command_;
};
