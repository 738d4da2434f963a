#include "Platform/TImage.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

#include <cmath>

namespace {

// Half the length of the cross's arms.
constexpr int MarkArm = 6;

bool IsCursorKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// A white picture of width x height logical pixels at the ratio.
QImage BlankPicture(int width, int height, qreal ratio) {
    QImage picture(static_cast<int>(std::ceil(width * ratio)),
                   static_cast<int>(std::ceil(height * ratio)), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    return picture;
}

} // namespace

TImage::TImage(int width, int height, QWidget* parent)
    : QWidget(parent), width_(width), height_(height),
      picture_(BlankPicture(width, height, devicePixelRatioF())), canvas_(picture_) {
    setFixedSize(width, height);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.OnChange = [this] { update(); };
    // Which input came last decides whether the focus frame shows.
    QCoreApplication::instance()->installEventFilter(this);
}

void TImage::MakePicture(qreal ratio) {
    // The canvas keeps drawing on picture_, whose logical size stays.
    canvas_.DeviceChanged();
    picture_ = BlankPicture(width_, height_, ratio);
}

void TImage::FollowScreenRatio() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == picture_.devicePixelRatio())
        return;
    MakePicture(ratio);
    emit PictureReset();
    update();
}

bool TImage::event(QEvent* event) {
    // Sent to every widget of a window that has moved to another screen.
    if (event->type() == QEvent::ScreenChangeInternal)
        FollowScreenRatio();
    return QWidget::event(event);
}

void TImage::paintEvent(QPaintEvent* event) {
    // A ratio can also change without a change of screen (the desktop's
    // scaling set anew); the first paint at it catches that.
    FollowScreenRatio();
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = picture_.devicePixelRatio();
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio,
                        area.height() * ratio);
    painter.drawImage(QRectF(area), picture_, source);
    if (mark_) {
        // Black with a white rim, so that it shows on lines, discs and labels.
        const QPoint m = *mark_;
        for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 4}, {Qt::black, 2}}) {
            painter.setPen(QPen(colour, width));
            painter.drawLine(m.x() - MarkArm, m.y(), m.x() + MarkArm, m.y());
            painter.drawLine(m.x(), m.y() - MarkArm, m.x(), m.y() + MarkArm);
        }
    }
    if (FocusFrameShown()) {
        // A frame along the edges only: the style's focus frame would tint
        // the whole picture.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void TImage::SetMark(std::optional<QPoint> mark) {
    if (mark == mark_)
        return;
    mark_ = mark;
    update();
}

void TImage::keyPressEvent(QKeyEvent* event) {
    if (!IsCursorKey(event->key())) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!keyboardFocus_) {
        keyboardFocus_ = true;
        update();
    }
    emit KeyPress(event->key(), event->modifiers());
}

bool TImage::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        lastInputKey_ = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        lastInputKey_ = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TImage::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        keyboardFocus_ = lastInputKey_;
        break;
    case Qt::PopupFocusReason: // back from a menu opened here: as before it
        break;
    default:
        keyboardFocus_ = false;
        break;
    }
    update();
}

void TImage::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
    // A menu opened at the cursor hands the focus back when it closes.
    if (event->reason() != Qt::PopupFocusReason) {
        keyboardFocus_ = false;
        emit FocusLeft();
    }
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseMove(event->modifiers(), p.x(), p.y());
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void TImage::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit MouseLeave();
}
