#pragma once

#include "Solvers/RunState.h"

#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

// The player's controls under the report: the six moves, the speed in
// seconds per step, "Step by step" and the position. It turns clicks into
// Command signals and shows what a run state allows; it decides nothing.
class TPlayerBar : public QWidget {
    Q_OBJECT
public:
    static constexpr double MinSecondsPerStep = 0.1;
    static constexpr double MaxSecondsPerStep = 5.0;
    static constexpr double DefaultSecondsPerStep = 1.0;

    explicit TPlayerBar(QWidget* parent = nullptr);

    QPushButton* ToStartBtn = nullptr;
    QPushButton* StepBackBtn = nullptr;
    QPushButton* PlayPauseBtn = nullptr;
    QPushButton* StepForwardBtn = nullptr;
    QPushButton* ToEndBtn = nullptr;
    QPushButton* StopBtn = nullptr;
    QDoubleSpinBox* SpeedEdit = nullptr;
    QCheckBox* StepByStepBox = nullptr;
    QLabel* PositionLabel = nullptr;
    QLabel* StateLabel = nullptr;

    // The speed as the interval between steps.
    int IntervalMs() const;
    // A run starts paused after its header.
    bool StepByStep() const;

    // Enables each move as the state allows it; shows "Step k of N", whether
    // the run plays, and "Pause" on the play button while it does.
    void ShowState(const TRunState& run);

signals:
    void Command(TRunCommand command);
    void SpeedChanged();
};
