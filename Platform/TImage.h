#pragma once

#include "Platform/TCanvas.h"

#include <QImage>
#include <QWidget>

#include <optional>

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
    // A small cross at the point, shown on the screen over the picture and
    // never drawn into it; none by default.
    void SetMark(std::optional<QPoint> mark);
    std::optional<QPoint> Mark() const { return mark_; }

    // The focus frame is on show: the area has the focus and the keyboard
    // brought it (Tab, Shift+Tab or a shortcut, pressed as the last input) or
    // has been used in it since.
    bool FocusFrameShown() const { return hasFocus() && keyboardFocus_; }

signals:
    void MouseMove(Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // The pointer has left the area.
    void MouseLeave();
    // The picture is blank at a new pixel ratio and wants drawing again.
    void PictureReset();
    // A key of the keyboard cursor (arrows, Return, Enter, Space, Page Up,
    // Page Down) pressed while the area has the focus; other keys go on to
    // the parent.
    void KeyPress(int key, Qt::KeyboardModifiers modifiers);
    // The focus went elsewhere, not to a pop-up menu opened from here.
    void FocusLeft();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Makes the picture again when the screen's ratio is not the picture's.
    void FollowScreenRatio();
    void MakePicture(qreal ratio);

    int width_;
    int height_;
    QImage picture_;
    TCanvas canvas_;
    std::optional<QPoint> mark_;
    // The last input anywhere in the program was a key, not the mouse.
    bool lastInputKey_ = false;
    // The focus came by the keyboard. A click, or a button greyed under the
    // focus after a click (which Qt hands on as Tab does), gives it without a
    // frame, so the mouse user's window looks as it always did.
    bool keyboardFocus_ = false;
};
