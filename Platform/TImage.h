#pragma once

#include "Platform/TCanvas.h"

#include <QImage>
#include <QWidget>

// A drawing area that shows a picture kept in memory. Drawing goes into the
// picture through Canvas(); the widget only copies the picture to the screen.
class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(int width, int height, QWidget* parent = nullptr);

    TCanvas& Canvas() { return canvas_; }
    const QImage& Picture() const { return picture_; }
    QRect ClientRect() const { return picture_.rect(); }
    // Paints the pending changes before returning.
    void Update() { repaint(); }

signals:
    void MouseMove(Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    TCanvas canvas_;
};
