#pragma once

#include "Platform/TCanvas.h"

#include <QImage>
#include <QWidget>

// A drawing area that shows a picture kept in memory. Drawing goes into the
// picture through Canvas(); the widget only copies the picture to the screen.
//
// The picture has the screen's device pixel ratio: it holds width x height
// logical pixels at that ratio, so lines and text are drawn at the screen's
// own resolution while every coordinate (drawing, mouse, ClientRect) stays
// logical. When the widget comes to a screen of another ratio the picture is
// made again, blank, at the new ratio, and PictureReset asks for a redraw.
class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(int width, int height, QWidget* parent = nullptr);

    TCanvas& Canvas() { return canvas_; }
    // Device pixels; Picture().devicePixelRatio() is the ratio it was drawn at.
    const QImage& Picture() const { return picture_; }
    // The logical area, (0, 0) to (width - 1, height - 1).
    QRect ClientRect() const { return {0, 0, width_, height_}; }
    // Paints the pending changes before returning.
    void Update() { repaint(); }

signals:
    void MouseMove(Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // The pointer has left the area.
    void MouseLeave();
    // The picture is blank at a new pixel ratio and wants drawing again.
    void PictureReset();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Makes the picture again when the screen's ratio is not the picture's.
    void FollowScreenRatio();
    void MakePicture(qreal ratio);

    int width_;
    int height_;
    QImage picture_;
    TCanvas canvas_;
};
