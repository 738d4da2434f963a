/*
 * Builds a form of exercise parameters and turns its fields into a TExerciseRequest. Edits of a
 * field run Check(), which takes the request from Request(), shows what ExerciseRequestProblem
 * says of it and enables OK only when there is nothing to say. The preset list mirrors the fields:
 * choosing a row fills them through ApplyPreset(), and changing one by hand moves the list to its
 * last row, "Custom". The flag applying_ tells these two directions apart.
 */
#include "Editor/NewExerciseDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A preset's index here is also its row in the list, so "Custom" comes at row std::size(Presets),
// which is 3.
const TExercisePreset Presets[] = {
    {"Easy", 6, 9, TTreeGoal::Unique, 1, 1, 9},
    {"Medium", 9, 15, TTreeGoal::Several, 2, 1, 20},
    {"Hard", 14, 30, TTreeGoal::Several, 5, 1, 20},
};

// The goals in the order the list shows them.
const TTreeGoal Goals[] = {TTreeGoal::Unique, TTreeGoal::Several, TTreeGoal::Any};

// Turns a goal into its row by its place in Goals: Several gives 1. A goal absent from Goals would
// give 3, one past the last row.
int GoalRow(TTreeGoal goal) {
    return static_cast<int>(std::find(std::begin(Goals), std::end(Goals), goal) -
                            std::begin(Goals));
}

QSpinBox* Spin(int low, int high, int value) {
    auto* box = new QSpinBox;
    // The range goes first: a new spin box holds 0 to 99 and would cut a larger value down to 99.
    // A value outside low to high is clamped likewise.
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

} // namespace

const TExercisePreset* ExercisePresets(std::size_t& count) {
    count = std::size(Presets);
    return Presets;
}

TNewExerciseDialog::TNewExerciseDialog(QWidget* owner, const TExerciseRequest& shown)
    : QDialog(owner) {
    setWindowTitle(tr("New exercise"));
    Preset = new QComboBox;
    for (const TExercisePreset& preset : Presets)
        Preset->addItem(tr(preset.Name));
    Preset->addItem(tr("Custom"));
    Vertices = Spin(MinExerciseVertices, MaxExerciseVertices, shown.Vertices);
    // The upper bound belongs to the largest vertex count, not the one chosen, so whether the
    // numbers fit together is left to Check().
    Edges = Spin(1, MaxExerciseEdges(MaxExerciseVertices), shown.Edges);
    Trees = new QComboBox;
    // These texts must keep the order of Goals, since Request() uses the row as an index into it.
    Trees->addItems({tr("Exactly one"), tr("At least two (ties)"), tr("Any number")});
    Trees->setCurrentIndex(GoalRow(shown.Trees));
    Skips = Spin(0, MaxExerciseEdges(MaxExerciseVertices), shown.Skips);
    LowWeight = Spin(MinExerciseWeight, MaxExerciseWeight, shown.LowWeight);
    HighWeight = Spin(MinExerciseWeight, MaxExerciseWeight, shown.HighWeight);
    Seed = new QLineEdit(QString::number(shown.Seed));
    auto* newSeed = new QPushButton(tr("New seed"));
    Problem = new QLabel;
    Problem->setWordWrap(true);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    auto* weights = new QHBoxLayout;
    weights->addWidget(LowWeight);
    weights->addWidget(new QLabel(tr("to")));
    weights->addWidget(HighWeight);
    auto* seed = new QHBoxLayout;
    seed->addWidget(Seed, 1);
    seed->addWidget(newSeed);
    auto* form = new QFormLayout;
    form->addRow(tr("&Preset:"), Preset);
    form->addRow(tr("&Vertices:"), Vertices);
    form->addRow(tr("&Edges:"), Edges);
    form->addRow(tr("Minimal &trees:"), Trees);
    form->addRow(tr("Kruskal's &skips, at least:"), Skips);
    // Rows of two fields: the label's key goes to the first.
    auto* weightsLabel = new QLabel(tr("&Weights:"));
    weightsLabel->setBuddy(LowWeight);
    form->addRow(weightsLabel, weights);
    auto* seedLabel = new QLabel(tr("S&eed:"));
    seedLabel->setBuddy(Seed);
    form->addRow(seedLabel, seed);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Problem);
    layout->addWidget(Buttons);

    // Custom stands unless all six parameters equal a preset's; 6, 9, Unique, 1, 1, 9 selects row
    // 0. The seed isn't compared. No signal is connected yet, so nothing reacts to these changes.
    Preset->setCurrentIndex(static_cast<int>(std::size(Presets)));
    for (std::size_t i = 0; i < std::size(Presets); ++i) {
        const TExercisePreset& p = Presets[i];
        if (p.Vertices == shown.Vertices && p.Edges == shown.Edges && p.Trees == shown.Trees &&
            p.Skips == shown.Skips && p.LowWeight == shown.LowWeight &&
            p.HighWeight == shown.HighWeight)
            Preset->setCurrentIndex(static_cast<int>(i));
    }

    // The activated signal comes only from the user's choice, so setting the row from code doesn't
    // fill in the fields again.
    connect(Preset, &QComboBox::activated, this,
            [this](int row) { ApplyPreset(static_cast<std::size_t>(row)); });
    // Any change by hand makes the parameters a bundle of their own.
    auto edited = [this] {
        // While ApplyPreset() fills the fields, their signals land here too; the flag keeps the
        // list from jumping to Custom halfway.
        if (!applying_)
            Preset->setCurrentIndex(static_cast<int>(std::size(Presets)));
        Check();
    };
    for (QSpinBox* box : {Vertices, Edges, Skips, LowWeight, HighWeight})
        connect(box, &QSpinBox::valueChanged, this, edited);
    connect(Trees, &QComboBox::currentIndexChanged, this, edited);
    // The seed is no part of a preset, so editing it leaves the list's row alone.
    connect(Seed, &QLineEdit::textChanged, this, [this] { Check(); });
    connect(newSeed, &QPushButton::clicked, this, [this] { NewSeed(); });
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Check();
}

void TNewExerciseDialog::ApplyPreset(std::size_t index) {
    // The Custom row ends here and leaves the fields as they are.
    if (index >= std::size(Presets))
        return;
    const TExercisePreset& p = Presets[index];
    applying_ = true;
    Vertices->setValue(p.Vertices);
    Edges->setValue(p.Edges);
    Trees->setCurrentIndex(GoalRow(p.Trees));
    Skips->setValue(p.Skips);
    LowWeight->setValue(p.LowWeight);
    HighWeight->setValue(p.HighWeight);
    applying_ = false;
    // Needed for a call from code, where the list hasn't been moved by the user.
    Preset->setCurrentIndex(static_cast<int>(index));
    Check();
}

void TNewExerciseDialog::NewSeed() {
    // Gives 0 to 999999; a changed text runs Check() through textChanged.
    Seed->setText(QString::number(QRandomGenerator::global()->bounded(1000000u)));
}

std::optional<TExerciseRequest> TNewExerciseDialog::Request() const {
    bool whole = false;
    // Spaces around the number are allowed; empty text, "12a" or a number beyond 64 bits leaves
    // whole false.
    const qulonglong seed = Seed->text().trimmed().toULongLong(&whole);
    if (!whole)
        return std::nullopt;
    TExerciseRequest request;
    request.Vertices = Vertices->value();
    request.Edges = Edges->value();
    request.Seed = seed;
    request.Trees = Goals[Trees->currentIndex()];
    request.Skips = Skips->value();
    request.LowWeight = LowWeight->value();
    request.HighWeight = HighWeight->value();
    return request;
}

void TNewExerciseDialog::Check() {
    const std::optional<TExerciseRequest> request = Request();
    // An empty text means no problem, and both the label and OK follow from that.
    const QString problem = request ? QString::fromStdString(ExerciseRequestProblem(*request))
                                    : tr("The seed must be a whole number from 0 up.");
    Problem->setText(problem);
    Problem->setVisible(!problem.isEmpty());
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}
