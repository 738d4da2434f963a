// View > "Show reasoning": the reasoning panel beside the report and the
// overlays on the picture, kept in step with the run player. The reasoning
// itself is the model's (Solvers/RunReasoning); this only wires it.

#include "Editor/ReasoningPanel.h"
#include "Editor/U_Quillet.h"
#include "Platform/TImage.h"
#include "Solvers/RunReasoning.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace {

// The panel stands right of the picture, from its top down to the bottom of
// the ties lines; the window grows by its width while it shows.
constexpr int PanelGap = 8;
constexpr int PanelWidth = 336;
constexpr int PanelTop = 32;
constexpr int PanelHeight = 647;

} // namespace

void TForm1::CreateReasoningView(QWidget* client) {
    plainClientSize_ = client->minimumSize();
    ReasoningPanel = new TReasoningPanel(client);
    ReasoningPanel->setGeometry(plainClientSize_.width() - PanelGap, PanelTop, PanelWidth,
                                PanelHeight);
    ReasoningPanel->hide();
}

void TForm1::CreateReasoningMenu() {
    View1 = menuBar()->addMenu(tr("&View"));
    ShowReasoning1 = View1->addAction(tr("Show reasoning"));
    ShowReasoning1->setCheckable(true);
    ShowReasoning1->setChecked(false);
    ConnectGuarded(ShowReasoning1, &QAction::triggered, &TForm1::ShowReasoning1Click);
}

void TForm1::ShowReasoning1Click() {
    const bool on = ShowReasoning1->isChecked();
    QWidget* client = centralWidget();
    const int extra = PanelWidth + PanelGap;
    // The window grows by the panel and gives the width back when it goes,
    // unless the user has resized it meanwhile.
    if (on) {
        widthWithoutPanel_ = width();
        client->setMinimumSize(plainClientSize_ + QSize(extra, 0));
        resize(width() + extra, height());
        widthWithPanel_ = width();
    } else {
        client->setMinimumSize(plainClientSize_);
        // A shown window's own minimum follows the client's only when its
        // layout next runs; until then it would hold the window at the wider
        // size. A hidden window's layout first runs when it is shown.
        if (isVisible())
            layout()->activate();
        resize(width() == widthWithPanel_ ? widthWithoutPanel_ : width() - extra, height());
    }
    ReasoningPanel->setVisible(on);

    if (run_.Player() && reasoning_) {
        // The same tree edges and report lines in the other recording.
        const int position = reasoning_->MapPosition(run_.Player()->Position(), !on);
        run_.Replace(reasoning_->Recording(on), position);
        ShowRunPosition(run_.Player()->Position());
    } else {
        ShowReasoningFrame();
    }
}

void TForm1::ShowReasoningFrame() {
    const TRunPlayer* player = run_.Player();
    if (!ShowReasoning1->isChecked() || !player || !reasoning_) {
        frame_.reset();
        ReasoningPanel->Clear();
        return;
    }
    const int position = player->Position();
    frame_ = std::make_unique<TReasoningFrame>(reasoning_->FrameAt(*Graph, position));
    ReasoningPanel->Show(*reasoning_, *Graph, position, QString::fromStdString(frame_->Sentence),
                         frame_->CurrentRow);
}
