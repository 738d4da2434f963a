/*
 * Forwards each tick of a repeating QTimer to whatever OnTimeout holds at that moment.
 */
#include "Platform/TStepTimer.h"

TQtStepTimer::TQtStepTimer() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // Calling an empty std::function would throw.
        if (OnTimeout)
            OnTimeout();
    });
}

void TQtStepTimer::Start(int milliseconds) {
    timer_.start(milliseconds);
}

void TQtStepTimer::Stop() {
    timer_.stop();
}

bool TQtStepTimer::IsActive() const {
    return timer_.isActive();
}
