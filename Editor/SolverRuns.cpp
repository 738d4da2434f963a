// Kruskal's and Prim's buttons: the solver finds the whole run first, then
// the window plays it back one tree edge at a time.

#include "Editor/U_Quillet.h"
#include "Platform/TImage.h"
#include "Platform/TMemo.h"
#include "Solvers/SpanningTree.h"

#include <QTimer>

namespace {

constexpr int StepPauseMs = 1000;

} // namespace

void TForm1::KruskalsBtnClick() {
    PlayRun(RunKruskal(*Graph));
}

void TForm1::PrimsBtnClick() {
    PlayRun(RunPrim(*Graph));
}

void TForm1::PlayRun(const TSpanningRun& run) {
    running_ = true;
    struct RunEnd {
        TForm1& form;
        ~RunEnd() {
            form.running_ = false;
            if (form.closePending_) {
                form.closePending_ = false;
                QTimer::singleShot(0, &form, &QWidget::close);
            }
        }
    } runEnd{*this};

    Graph->ClearTreeMarks();
    TreeShown = false;
    Memo2->Clear();
    for (const std::string& line : run.Header)
        Memo2->AppendLine(QString::fromLatin1(line));
    for (const TTreeStep& step : run.Steps) {
        ApplyMarks(*Graph, step);
        Memo2->AppendLine(QString::fromLatin1(step.Line));
        // Cleared first: marks of an earlier run may still be on the picture.
        RedrawGraph();
        Image1->Update();
        dialogs_.Pause(StepPauseMs);
    }
    for (const std::string& line : run.Closing)
        Memo2->AppendLine(QString::fromLatin1(line));
    RedrawGraph();
    TreeShown = true;
}
