#include "Editor/ReasoningView.h"

#include "Editor/EditorDocument.h"
#include "Editor/ReasoningPanel.h"
#include "Editor/RunController.h"
#include "Solvers/RunReasoning.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>

#include <algorithm>

TReasoningView::TReasoningView(QMainWindow& window, QWidget& client, TReasoningPanel& panel,
                               QAction& command, TEditorDocument& document, TRunController& runs)
    : window_(window), client_(client), document_(document), runs_(runs), panel_(panel),
      command_(command), plainClientSize_(client.minimumSize()),
      extraWidth_(panel.width() + plainClientSize_.width() - panel.x()),
      panelWidth_(panel.width()) {}

TReasoningView::~TReasoningView() = default;

bool TReasoningView::Shown() const {
    return command_.isChecked();
}

void TReasoningView::Switched() {
    const bool on = command_.isChecked();
    QWidget* client = &client_;
    int extra = extraWidth_ - panelWidth_ + panel_.width();
    // The window grows by the panel and gives the width back when it goes,
    // unless the user has resized it meanwhile.
    if (on) {
        widthWithoutPanel_ = window_.width();
        // A screen a little too narrow for the whole panel (a 1024-pixel
        // projector) gets the panel narrowed to fit, its table scrolling;
        // on one narrower still it would be too cramped, and stays whole.
        const int room = ScreenRoomRight();
        const int panelWidth =
            room >= MinimumPanelWidth ? std::min(room, panelWidth_) : panelWidth_;
        panel_.resize(panelWidth, panel_.height());
        extra = extraWidth_ - panelWidth_ + panelWidth;
        client->setMinimumSize(plainClientSize_ + QSize(extra, 0));
        window_.resize(window_.width() + extra, window_.height());
        widthWithPanel_ = window_.width();
        KeepOnScreen();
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

QRect TReasoningView::Area() const {
    if (ScreenArea)
        return ScreenArea();
    const QScreen* screen = window_.screen();
    return screen ? screen->availableGeometry() : QRect();
}

int TReasoningView::ScreenRoomRight() const {
    const QRect area = Area();
    if (area.isEmpty() || !window_.isVisible())
        return panelWidth_;
    // The screen's width less the window's frame, the window and the gap
    // before the panel.
    const int frame = window_.frameGeometry().width() - window_.width();
    return area.width() - frame - window_.width() - (extraWidth_ - panelWidth_);
}

void TReasoningView::KeepOnScreen() {
    const QRect area = Area();
    if (area.isEmpty() || !window_.isVisible())
        return;
    // Grown to the right, the window moves left as far as it must to end at
    // the screen's right edge, never past its left edge.
    const QRect frame = window_.frameGeometry();
    int left = frame.left();
    if (frame.right() > area.right())
        left = std::max(area.left(), area.right() - frame.width() + 1);
    left = std::max(left, area.left());
    if (left != frame.left())
        window_.move(left, frame.top());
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
