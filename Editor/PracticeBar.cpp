/*
 * Lays out a strip in two parts: a wrapping sentence that takes the spare width, and beside it a
 * counter above four buttons. It keeps no progress of its own; the owner sets the two heights,
 * then sends texts and switches between the heights.
 */
#include "Editor/PracticeBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TPracticeBar::TPracticeBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PracticeBar"));
    // It covers the player bar while an exercise is on.
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    SentenceLabel = new QLabel(this);
    SentenceLabel->setObjectName(QStringLiteral("PracticeSentence"));
    SentenceLabel->setWordWrap(true);
    SentenceLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so that a vertex name such as < shows as typed and is not read as markup.
    SentenceLabel->setTextFormat(Qt::PlainText);
    row->addWidget(SentenceLabel, 1);

    auto* side = new QVBoxLayout;
    side->setSpacing(2);
    CounterLabel = new QLabel(this);
    CounterLabel->setObjectName(QStringLiteral("PracticeCounter"));
    CounterLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    side->addWidget(CounterLabel);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    HintBtn = new QPushButton(tr("Hint"), this);
    ShowAnswerBtn = new QPushButton(tr("Show answer"), this);
    StepBackBtn = new QPushButton(tr("Step back"), this);
    EndBtn = new QPushButton(tr("End"), this);
    for (QPushButton* b : {HintBtn, ShowAnswerBtn, StepBackBtn, EndBtn}) {
        // Tab reaches the buttons, but a click on one leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::TabFocus);
        buttons->addWidget(b);
    }
    side->addLayout(buttons);
    side->addStretch(1);
    row->addLayout(side);
}

void TPracticeBar::SetTall(bool tall) {
    // Without a tall height the short one serves for both: TallHeight 0 and ShortHeight 40 give 40
    // either way. With both at 0 the bar keeps its size.
    const int height = tall && TallHeight > 0 ? TallHeight : ShortHeight;
    if (height > 0)
        resize(width(), height);
}

void TPracticeBar::SetSentence(const QString& sentence) {
    SentenceLabel->setText(sentence);
    SentenceLabel->setToolTip(sentence);
}

void TPracticeBar::SetCounter(const QString& counter) {
    CounterLabel->setText(counter);
}
