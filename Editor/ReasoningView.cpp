#include "Editor/ReasoningView.h"

#include "Editor/EditorDocument.h"
#include "Editor/ReasoningPanel.h"
#include "Editor/RunController.h"
#include "Solvers/RunReasoning.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>

TReasoningView::TReasoningView(QMainWindow& window, QWidget& client, TReasoningPanel& panel,
                               QAction& command, TEditorDocument& document, TRunController& runs)
    : window_(window), document_(document), runs_(runs), panel_(panel), command_(command),
      plainClientSize_(client.minimumSize()),
      extraWidth_(panel.width() + plainClientSize_.width() - panel.x()) {}

TReasoningView::~TReasoningView() = default;

bool TReasoningView::Shown() const {
    return command_.isChecked();
}

void TReasoningView::Switched() {
    const bool on = command_.isChecked();
    QWidget* client = window_.centralWidget();
    const int extra = extraWidth_;
    // The window grows by the panel and gives the width back when it goes,
    // unless the user has resized it meanwhile.
    if (on) {
        widthWithoutPanel_ = window_.width();
        client->setMinimumSize(plainClientSize_ + QSize(extra, 0));
        window_.resize(window_.width() + extra, window_.height());
        widthWithPanel_ = window_.width();
    } else {
        client->setMinimumSize(plainClientSize_);
        // A shown window's own minimum follows the client's only when its
        // layout next runs; until then it would hold the window at the wider
        // size. A hidden window's layout first runs when it is shown.
        if (window_.isVisible())
            window_.layout()->activate();
        window_.resize(window_.width() == widthWithPanel_ ? widthWithoutPanel_
                                                          : window_.width() - extra,
                       window_.height());
    }
    panel_.setVisible(on);

    if (!runs_.ReplaceRecording(on))
        ShowFrame();
}

void TReasoningView::ShowFrame() {
    const TRunPlayer* player = runs_.Run().Player();
    const TRunReasoning* reasoning = runs_.Reasoning();
    if (!command_.isChecked() || !player || !reasoning) {
        frame_.reset();
        panel_.Clear();
        return;
    }
    const int position = player->Position();
    const TGraphList& graph = *document_.Graph;
    if (naiveTies_ && reasoning->Kind() == TRunKind::Boruvka) {
        // The run's table is not what choices by weight alone make: the
        // sentence alone says them.
        frame_ = std::make_unique<TReasoningFrame>(NaiveTiesFrame(graph));
        panel_.Clear();
        panel_.Sentence->setText(QString::fromStdString(frame_->Sentence));
        return;
    }
    frame_ = std::make_unique<TReasoningFrame>(reasoning->FrameAt(graph, position));
    panel_.Show(*reasoning, graph, position, QString::fromStdString(frame_->Sentence),
                frame_->CurrentRow);
}

void TReasoningView::SetNaiveTies(bool on) {
    naiveTies_ = on;
    const bool overlaid = frame_ != nullptr;
    ShowFrame();
    if (overlaid || frame_)
        Redraw();
}

void TReasoningView::RunGone() {
    const bool overlaid = frame_ != nullptr;
    ShowFrame();
    if (overlaid)
        Redraw();
}
