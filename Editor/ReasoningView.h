#pragma once

// View > "Show reasoning": the reasoning panel beside the report and the
// overlay on the picture, kept in step with the run player. The reasoning
// itself is the model's (Solvers/RunReasoning); this only shows it.

#include <QRect>
#include <QSize>

#include <functional>
#include <memory>

class QAction;
class QMainWindow;
class QWidget;
class TEditorDocument;
class TReasoningPanel;
class TRunController;
struct TReasoningFrame;

class TReasoningView {
public:
    // The panel (hidden, just right of the plain client area) and the
    // checkable command are the window's; all must outlive the view.
    TReasoningView(QMainWindow& window, QWidget& client, TReasoningPanel& panel, QAction& command,
                   TEditorDocument& document, TRunController& runs);
    ~TReasoningView();

    // The window's picture drawn again, set once by the window.
    std::function<void()> Redraw;
    // The free area of the window's screen; its screen's available geometry
    // unless set.
    std::function<QRect()> ScreenArea;

    bool Shown() const;
    // The frame the picture overlays; null when none.
    const TReasoningFrame* Frame() const { return frame_.get(); }

    // The command switched: the panel shown or hidden (the window growing by
    // it, and kept on its screen), and a run on show re-shown at the same
    // tree with or without its reasoning.
    void Switched();
    // The reasoning's frame and panel for the player's position, or none when
    // the reasoning is off or no run is on show.
    void ShowFrame();
    // The run let its recording go: the frame goes, and the picture is drawn
    // again when it showed one.
    void RunGone();
    // Run > "Naive ties": while Borůvka's run is on show, the view shows in
    // place of the player's step the round in which ties broken by weight
    // alone close a cycle (or that none can), with no table.
    void SetNaiveTies(bool on);
    bool NaiveTies() const { return naiveTies_; }

private:
    // A shown window that has grown past its screen's right edge moves back
    // onto the screen.
    void KeepOnScreen();
    // The width the screen leaves for the panel right of the window as it
    // stands; the panel's full width when the window is not on a screen.
    int ScreenRoomRight() const;
    // Narrower than this, the panel's table and sentence are too cramped. A
    // 1024-pixel screen leaves 212 beside a window whose client scrolls.
    static constexpr int MinimumPanelWidth = 200;
    QRect Area() const;

    QMainWindow& window_;
    QWidget& client_; // the window's central widget, or the scroll area's
    TEditorDocument& document_;
    TRunController& runs_;
    TReasoningPanel& panel_;
    QAction& command_;
    std::unique_ptr<TReasoningFrame> frame_;
    QSize plainClientSize_; // the window's client area without the panel
    int extraWidth_ = 0;    // what the panel at its full width adds to it
    int panelWidth_ = 0;    // the panel's full width
    int widthWithoutPanel_ = 0;
    int widthWithPanel_ = 0;
    bool naiveTies_ = false;
};
