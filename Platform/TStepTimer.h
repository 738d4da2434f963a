#pragma once

#include <QTimer>

#include <functional>

// The clock that plays a recorded run: calls OnTimeout once per interval
// until stopped. The program uses TQtStepTimer; tests fire it by hand.
class TStepTimer {
public:
    virtual ~TStepTimer() = default;

    std::function<void()> OnTimeout;

    // Starts, or starts again: the first call comes one interval from now.
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

// A precise QTimer: a coarse one may run a tenth late.
class TQtStepTimer : public TStepTimer {
public:
    TQtStepTimer();

    void Start(int milliseconds) override;
    void Stop() override;
    bool IsActive() const override;

private:
    QTimer timer_;
};
