#pragma once

// Editing the picture with the keyboard alone: a cursor, shown as a small
// cross, that the arrow keys steer and the jump keys put on a vertex or an
// edge's middle; Return, Enter and Space release the left button there. The
// picture's words for a screen reader: the graph, and what the cursor is on.

#include <QPoint>
#include <QString>
#include <Qt>

#include <functional>
#include <optional>

class TEditorDocument;
class TGraphList;
class TImage;

class TKeyboardCursor {
public:
    // Steps of the arrow keys, in pixels: plain and with Shift.
    static constexpr int Step = 5;
    static constexpr int FineStep = 1;

    // What the cursor asks of the window, set once by it.
    struct TRooms {
        // A release of the left button at the point, as the mouse makes it.
        std::function<void(int x, int y)> Release;
        // A move of the pointer to the point, as the mouse makes it.
        std::function<void(int x, int y)> Move;
    };

    // Both must outlive the cursor. The picture takes the keyboard focus.
    TKeyboardCursor(TEditorDocument& document, TImage& picture);

    TRooms Rooms;

    // A key of the cursor pressed while the picture has the focus.
    void Key(int key, Qt::KeyboardModifiers modifiers);
    // The mouse moved in the picture: the cursor goes where it is.
    void MouseMoved(int x, int y);
    // The focus left the picture: the cross goes.
    void FocusLeft();
    // The graph was drawn again: the words follow it.
    void GraphChanged();

    // Where the cross stands; none until the first key of the cursor, and
    // none again once the focus leaves.
    std::optional<QPoint> Shown() const { return shown_; }
    // The graph in words ("9 vertices, 13 edges").
    QString GraphInWords() const;
    // The vertex or edge the cross is on, in words; empty over nothing or
    // with no cross.
    QString UnderCursor() const;

private:
    // The cross shown, at `to` kept within the picture; the pointer's move
    // follows when `move` says so.
    void Show(QPoint to, bool move);
    void Jump(bool edges, bool forward);
    void Describe();
    TGraphList& Graph() const;

    TEditorDocument& document_;
    TImage& picture_;
    std::optional<QPoint> shown_;
    // Where the cross comes when it is shown again: the picture's centre
    // until the mouse or the cursor has been somewhere.
    QPoint home_;
};
