#pragma once

// The exercise's controls in the player bar's place while an exercise is on:
// the sentence that says what the last click was worth (or what to do), the
// counter, and Hint, Show answer, Step back and End. It shows what the
// practice room tells it and turns clicks into signals; it decides nothing.

#include <QWidget>

class QLabel;
class QPushButton;

class TPracticeBar : public QWidget {
    Q_OBJECT
public:
    explicit TPracticeBar(QWidget* parent = nullptr);

    QLabel* SentenceLabel = nullptr;
    QLabel* CounterLabel = nullptr;
    QPushButton* HintBtn = nullptr;
    QPushButton* ShowAnswerBtn = nullptr;
    QPushButton* StepBackBtn = nullptr;
    QPushButton* EndBtn = nullptr;

    void SetSentence(const QString& sentence);
    void SetCounter(const QString& counter);

    // The bar's height in the player bar's place, and the height it takes
    // while the ties band below is set aside, so that a long sentence (a
    // mistake with its reason) shows whole.
    int ShortHeight = 0;
    int TallHeight = 0;
    // Tall while the ties band is away, short while it shows.
    void SetTall(bool tall);
};
