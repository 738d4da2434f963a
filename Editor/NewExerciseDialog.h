#pragma once

#include "Exercises/ExerciseGenerator.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// A named bundle of an exercise's parameters: vertices, edges, the number of
// minimal trees and Kruskal's skips, and the weights.
struct TExercisePreset {
    const char* Name;
    int Vertices;
    int Edges;
    TTreeGoal Trees;
    int Skips;
    std::int32_t LowWeight;
    std::int32_t HighWeight;
};

// Easy, Medium and Hard, in that order.
const TExercisePreset* ExercisePresets(std::size_t& count);

// File > "New exercise...": the parameters of the exercise to make, with
// the presets and the seed shown and editable, so that a teacher can make
// the same exercise again. OK stays greyed, with the reason shown, while the
// parameters ask for what no graph can be.
class TNewExerciseDialog : public QDialog {
    Q_OBJECT

public:
    TNewExerciseDialog(QWidget* owner, const TExerciseRequest& shown);

    // The parameters as the dialog holds them; nothing when the seed is not
    // a whole number.
    std::optional<TExerciseRequest> Request() const;
    // Fills in the preset's parameters; the seed stays.
    void ApplyPreset(std::size_t index);
    // Puts a fresh seed in the seed's field.
    void NewSeed();

    QComboBox* Preset = nullptr;
    QSpinBox* Vertices = nullptr;
    QSpinBox* Edges = nullptr;
    QComboBox* Trees = nullptr;
    QSpinBox* Skips = nullptr;
    QSpinBox* LowWeight = nullptr;
    QSpinBox* HighWeight = nullptr;
    QLineEdit* Seed = nullptr;
    QLabel* Problem = nullptr;
    QDialogButtonBox* Buttons = nullptr;

private:
    void Check();
    bool applying_ = false;
};
