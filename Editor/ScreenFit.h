#pragma once

// The window on a screen too short for it (a 768-pixel laptop under a panel
// and a title bar): the client area scrolls inside the window, which ends at
// the bottom of the screen's free area, so that every control can be
// reached. On a screen tall enough nothing changes: the client stays the
// window's central widget, at the same size and place.

#include <QObject>
#include <QRect>

#include <functional>

class QMainWindow;
class QScrollArea;
class QWidget;
class QWindow;

class TScreenFit : public QObject {
public:
    // The client is the window's central widget; both must outlive the fit.
    TScreenFit(QMainWindow& window, QWidget& client);

    // The screen's area free of panels and docks; the window's screen's
    // available geometry unless set otherwise.
    std::function<QRect()> AvailableArea;

    // For a shown window: when the window's frame is taller than the free
    // area, the client goes into a scroll area (once) and the window becomes
    // as tall as the area, wide enough for the client and its scroll bar;
    // then the frame is moved onto the area where it reaches past its top,
    // bottom or left edge. A maximized or full-screen window only scrolls. The fit is made again
    // when the window's frame changes height (a window manager's title bar, added after the show).
    void Fit();

    // The scroll area around the client; null while the client fits.
    QScrollArea* ScrollArea() const { return scroll_; }
    // The free area of the window's screen (AvailableArea's when set); empty
    // when the window is on no screen.
    QRect Area() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int FrameHeight() const; // of the window's frame above and below it

    QMainWindow& window_;
    QWidget& client_;
    QScrollArea* scroll_ = nullptr;
    int frameHeight_ = -1;             // at the last fit
    QWindow* watchedHandle_ = nullptr; // the window's own, once shown
};
