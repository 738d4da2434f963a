/*
 * Lays out a run's controls in two rows and keeps them in step with a TRunState. Clicks and speed
 * changes leave as the signals Command and SpeedChanged; nothing here changes the run or its own
 * display in answer to them. The display changes only when ShowState() is called with a state, so
 * the owner has to call it after each change of the run. IntervalMs() and StepByStep() read the
 * settings straight from their widgets.
 */
#include "Editor/PlayerBar.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Both captions serve the button's minimum width and ShowState(), so the width fits whichever is
// shown. The class's tr() is named because a free function has none of its own.
QString PlayCaption() {
    return TPlayerBar::tr("Play");
}
QString PauseCaption() {
    return TPlayerBar::tr("Pause");
}

} // namespace

TPlayerBar::TPlayerBar(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);

    auto* moves = new QHBoxLayout;
    moves->setSpacing(6);
    auto addMove = [&](const QString& caption, TRunCommand command, const QString& key) {
        auto* button = new QPushButton(caption, this);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(caption, key));
        // The command is captured by value, since the click comes long after addMove has returned.
        connect(button, &QPushButton::clicked, this, [this, command] { emit Command(command); });
        moves->addWidget(button);
        return button;
    };
    // The keys are named as keyboards label them.
    ToStartBtn = addMove(tr("To start"), TRunCommand::ToStart, tr("Home"));
    StepBackBtn = addMove(tr("Step back"), TRunCommand::StepBack, tr("Left"));
    PlayPauseBtn = addMove(PlayCaption(), TRunCommand::PlayPause, tr("Space"));
    StepForwardBtn = addMove(tr("Step forward"), TRunCommand::StepForward, tr("Right"));
    ToEndBtn = addMove(tr("To end"), TRunCommand::ToEnd, tr("End"));
    StopBtn = addMove(tr("Stop"), TRunCommand::Stop, tr("Escape"));
    // The caption changes while playing; the button keeps its place.
    PlayPauseBtn->setMinimumWidth(
        std::max(PlayPauseBtn->fontMetrics().horizontalAdvance(PauseCaption()),
                 PlayPauseBtn->fontMetrics().horizontalAdvance(PlayCaption())) +
        24);
    moves->addStretch(1);
    grid->addLayout(moves, 0, 0);

    auto* settings = new QHBoxLayout;
    settings->setSpacing(6);
    auto* speedLabel = new QLabel(tr("Seconds per step:"), this);
    SpeedEdit = new QDoubleSpinBox(this);
    SpeedEdit->setRange(MinSecondsPerStep, MaxSecondsPerStep);
    SpeedEdit->setSingleStep(0.1);
    SpeedEdit->setDecimals(1);
    // Set before the signal is connected, so the starting value sends no SpeedChanged.
    SpeedEdit->setValue(DefaultSecondsPerStep);
    SpeedEdit->setSuffix(QStringLiteral(" s"));
    speedLabel->setBuddy(SpeedEdit);
    connect(SpeedEdit, &QDoubleSpinBox::valueChanged, this, [this] { emit SpeedChanged(); });
    StepByStepBox = new QCheckBox(tr("Step by step"), this);
    StepByStepBox->setToolTip(tr("A run starts paused after its header"));
    PositionLabel = new QLabel(this);
    PositionLabel->setTextFormat(Qt::PlainText);
    // Room for four digits on each side keeps the state label from shifting as the step number
    // grows.
    PositionLabel->setMinimumWidth(PositionLabel->fontMetrics().horizontalAdvance(
        tr("Step %1 of %2").arg(QStringLiteral("0000"), QStringLiteral("0000"))));
    StateLabel = new QLabel(this);
    StateLabel->setTextFormat(Qt::PlainText);
    QFont stateFont = StateLabel->font();
    stateFont.setBold(true);
    StateLabel->setFont(stateFont);
    settings->addWidget(speedLabel);
    settings->addWidget(SpeedEdit);
    settings->addSpacing(12);
    settings->addWidget(StepByStepBox);
    settings->addSpacing(12);
    settings->addWidget(PositionLabel);
    settings->addWidget(StateLabel);
    settings->addStretch(1);
    grid->addLayout(settings, 1, 0);

    // Comes last because it touches the buttons and both labels, which must exist by now.
    ShowState(TRunState());
}

int TPlayerBar::IntervalMs() const {
    // Rounded rather than cut off: tenths such as 0.7 have no exact binary form, and a product
    // just under a whole number would lose a millisecond. The spin box's range makes the result
    // 100 to 5000.
    return static_cast<int>(std::lround(SpeedEdit->value() * 1000));
}

bool TPlayerBar::StepByStep() const {
    return StepByStepBox->isChecked();
}

// Sets everything from the given state alone, so it can be called repeatedly and after any change.
void TPlayerBar::ShowState(const TRunState& run) {
    ToStartBtn->setEnabled(run.Allows(TRunCommand::ToStart));
    StepBackBtn->setEnabled(run.Allows(TRunCommand::StepBack));
    PlayPauseBtn->setEnabled(run.Allows(TRunCommand::PlayPause));
    StepForwardBtn->setEnabled(run.Allows(TRunCommand::StepForward));
    ToEndBtn->setEnabled(run.Allows(TRunCommand::ToEnd));
    StopBtn->setEnabled(run.Allows(TRunCommand::Stop));

    const TPlayback playback = run.Playback();
    // Idle, paused and ended runs all show "Play"; only a playing one shows "Pause".
    PlayPauseBtn->setText(playback == TPlayback::Playing ? PauseCaption() : PlayCaption());
    const TRunPlayer* player = run.Player();
    // Without a player there is no position, and the label is emptied.
    PositionLabel->setText(
        player ? tr("Step %1 of %2").arg(player->Position()).arg(player->StepCount()) : QString());
    // A copy that may still hold the colour of the state shown before, so each case that shows
    // text sets WindowText itself. Idle can skip it, having no text.
    QPalette palette = StateLabel->palette();
    switch (playback) {
    case TPlayback::Idle:
        StateLabel->clear();
        break;
    case TPlayback::Playing:
        StateLabel->setText(tr("Playing"));
        palette.setColor(QPalette::WindowText, QColor(0, 128, 0));
        break;
    case TPlayback::Paused:
        StateLabel->setText(tr("Paused"));
        palette.setColor(QPalette::WindowText, QColor(192, 96, 0));
        break;
    case TPlayback::Ended:
        StateLabel->setText(tr("End of run"));
        // Takes the colour from the Text role, which no case alters, and so drops the green or
        // orange left in WindowText.
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
        break;
    }
    // The changes above were made to a copy and reach the label only here.
    StateLabel->setPalette(palette);
}
