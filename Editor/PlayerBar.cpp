#include "Editor/PlayerBar.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

const char* const PlayCaption = "Play";
const char* const PauseCaption = "Pause";

} // namespace

TPlayerBar::TPlayerBar(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);

    auto* moves = new QHBoxLayout;
    moves->setSpacing(6);
    auto addMove = [&](const char* caption, TRunCommand command, const char* key) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setToolTip(
            QStringLiteral("%1 (%2)").arg(QString::fromLatin1(caption), QString::fromLatin1(key)));
        connect(button, &QPushButton::clicked, this, [this, command] { emit Command(command); });
        moves->addWidget(button);
        return button;
    };
    ToStartBtn = addMove("To start", TRunCommand::ToStart, "Home");
    StepBackBtn = addMove("Step back", TRunCommand::StepBack, "Left");
    PlayPauseBtn = addMove(PlayCaption, TRunCommand::PlayPause, "Space");
    StepForwardBtn = addMove("Step forward", TRunCommand::StepForward, "Right");
    ToEndBtn = addMove("To end", TRunCommand::ToEnd, "End");
    StopBtn = addMove("Stop", TRunCommand::Stop, "Escape");
    // The caption changes while playing; the button keeps its place.
    PlayPauseBtn->setMinimumWidth(
        PlayPauseBtn->fontMetrics().horizontalAdvance(QString::fromLatin1(PauseCaption)) + 24);
    moves->addStretch(1);
    grid->addLayout(moves, 0, 0);

    auto* settings = new QHBoxLayout;
    settings->setSpacing(6);
    auto* speedLabel = new QLabel(QStringLiteral("Seconds per step:"), this);
    SpeedEdit = new QDoubleSpinBox(this);
    SpeedEdit->setRange(MinSecondsPerStep, MaxSecondsPerStep);
    SpeedEdit->setSingleStep(0.1);
    SpeedEdit->setDecimals(1);
    SpeedEdit->setValue(DefaultSecondsPerStep);
    SpeedEdit->setSuffix(QStringLiteral(" s"));
    speedLabel->setBuddy(SpeedEdit);
    connect(SpeedEdit, &QDoubleSpinBox::valueChanged, this, [this] { emit SpeedChanged(); });
    StepByStepBox = new QCheckBox(QStringLiteral("Step by step"), this);
    StepByStepBox->setToolTip(QStringLiteral("A run starts paused after its header"));
    PositionLabel = new QLabel(this);
    PositionLabel->setTextFormat(Qt::PlainText);
    PositionLabel->setMinimumWidth(
        PositionLabel->fontMetrics().horizontalAdvance(QStringLiteral("Step 0000 of 0000")));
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

    ShowState(TRunState());
}

int TPlayerBar::IntervalMs() const {
    return static_cast<int>(std::lround(SpeedEdit->value() * 1000));
}

bool TPlayerBar::StepByStep() const {
    return StepByStepBox->isChecked();
}

void TPlayerBar::ShowState(const TRunState& run) {
    ToStartBtn->setEnabled(run.Allows(TRunCommand::ToStart));
    StepBackBtn->setEnabled(run.Allows(TRunCommand::StepBack));
    PlayPauseBtn->setEnabled(run.Allows(TRunCommand::PlayPause));
    StepForwardBtn->setEnabled(run.Allows(TRunCommand::StepForward));
    ToEndBtn->setEnabled(run.Allows(TRunCommand::ToEnd));
    StopBtn->setEnabled(run.Allows(TRunCommand::Stop));

    const TPlayback playback = run.Playback();
    PlayPauseBtn->setText(
        QString::fromLatin1(playback == TPlayback::Playing ? PauseCaption : PlayCaption));
    const TRunPlayer* player = run.Player();
    PositionLabel->setText(
        player ? QStringLiteral("Step %1 of %2").arg(player->Position()).arg(player->StepCount())
               : QString());
    QPalette palette = StateLabel->palette();
    switch (playback) {
    case TPlayback::Idle:
        StateLabel->clear();
        break;
    case TPlayback::Playing:
        StateLabel->setText(QStringLiteral("Playing"));
        palette.setColor(QPalette::WindowText, QColor(0, 128, 0));
        break;
    case TPlayback::Paused:
        StateLabel->setText(QStringLiteral("Paused"));
        palette.setColor(QPalette::WindowText, QColor(192, 96, 0));
        break;
    case TPlayback::Ended:
        StateLabel->setText(QStringLiteral("End of run"));
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
        break;
    }
    StateLabel->setPalette(palette);
}
