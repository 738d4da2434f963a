#include "Platform/TImage.h"

#include <QMouseEvent>
#include <QPaintEvent>

#include <cmath>

namespace {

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
