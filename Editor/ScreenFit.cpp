#include "Editor/ScreenFit.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>

TScreenFit::TScreenFit(QMainWindow& window, QWidget& client) : window_(window), client_(client) {
    window_.installEventFilter(this);
}

QRect TScreenFit::Area() const {
    if (AvailableArea)
        return AvailableArea();
    const QScreen* screen = window_.screen();
    return screen ? screen->availableGeometry() : QRect();
}

int TScreenFit::FrameHeight() const {
    return window_.frameGeometry().height() - window_.height();
}

void TScreenFit::Fit() {
    if (!window_.isVisible())
        return;
    const QRect area = Area();
    if (area.isEmpty())
        return;
    frameHeight_ = FrameHeight();
    // A window manager's frame is known once the window is exposed in it.
    if (QWindow* handle = window_.windowHandle(); handle && handle != watchedHandle_) {
        handle->installEventFilter(this);
        watchedHandle_ = handle;
    }
    const int frameWidth = window_.frameGeometry().width() - window_.width();
    // The menu bar and whatever else the window holds above the client.
    const int chrome = window_.height() - window_.centralWidget()->height();
    const int needed = client_.minimumHeight() + chrome + frameHeight_;
    if (!scroll_ && needed <= area.height())
        return;
    if (!scroll_) {
        window_.takeCentralWidget();
        scroll_ = new QScrollArea(&window_);
        scroll_->setObjectName(QStringLiteral("ClientScroll"));
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setWidgetResizable(true);
        scroll_->setWidget(&client_);
        window_.setCentralWidget(scroll_);
        // The window's minimum follows the scroll area's at once, not at the
        // layout's next run, so that it may be shorter than the client.
        window_.layout()->activate();
    }
    // A maximized or full-screen window keeps the size the system gave it.
    if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // As tall as the area lets it be, never taller than the client needs;
    // wide enough that only the height scrolls, unless the area is narrower.
    const int height =
        std::max(std::min(client_.minimumHeight(), area.height() - frameHeight_ - chrome), 1) +
        chrome;
    const int bar = scroll_->verticalScrollBar()->sizeHint().width();
    const int width = std::min(std::max(window_.width(), client_.minimumWidth() + bar),
                               area.width() - frameWidth);
    if (QSize(width, height) != window_.size())
        window_.resize(width, height);

    QRect frame = window_.frameGeometry();
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.topLeft() != window_.frameGeometry().topLeft())
        window_.move(frame.topLeft());
}

bool TScreenFit::eventFilter(QObject* watched, QEvent* event) {
    // A window manager frames the window after it is shown: the fit is made
    // again for the frame's new height, once.
    const QEvent::Type type = event->type();
    if ((watched == &window_ && (type == QEvent::Move || type == QEvent::Resize)) ||
        (watched == watchedHandle_ && type == QEvent::Expose))
        if (frameHeight_ >= 0 && window_.isVisible() && FrameHeight() != frameHeight_)
            Fit();
    return QObject::eventFilter(watched, event);
}
