#pragma once

// Editing the graph with the mouse on the picture: the gesture under way (a
// pending edge, a vertex being moved) under the names the window's design
// gives it, the marker of an edge being drawn, Escape, the hit tests and the
// commands of the vertex and edge menus. Every change is one step of the
// history through the document.

#include "GraphStore/UTGraphSearch.h"
#include "History/GraphHistory.h"

#include <QPoint>

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>

class QMenu;
class QShortcut;
class QWidget;
class TCanvas;
class TDialogs;
class TPictureLayer;
class TEditorDocument;
class TImage;
class TRunController;

class TPointerEditor {
public:
    // What the editor asks of the window, set once by it.
    struct TRooms {
        std::function<void()> Redraw;               // clears the picture and draws it again
        std::function<void(TCanvas&)> PaintPicture; // the picture over what the canvas holds
    };

    // All must outlive the editor. `visibleNameCodes` are the codes whose
    // names the picture's font shows; new names take no other.
    TPointerEditor(TEditorDocument& document, TRunController& runs, TDialogs& dialogs,
                   QWidget& window, TImage& picture, QMenu& vertexMenu, QMenu& edgeMenu,
                   QShortcut& cancelKey, std::bitset<256> visibleNameCodes);
    ~TPointerEditor();

    TRooms Rooms;

    void MouseUp(int x, int y);
    void MouseMove(int x, int y);
    // The pointer left the picture: an edge's marker goes.
    void MouseLeave();
    // Escape: a pending edge is dropped, and a vertex being moved goes back
    // to where it was picked up (or saved during the move); neither is a step
    // of the history.
    void Cancel();
    void EdgeStart();
    void MoveVertex();
    void DeleteVertex();
    void ChangeWeight();
    void DeleteEdge();

    // No gesture under way.
    void EndPointerModes();
    // Before a save: a vertex move under way becomes a step up to here, and
    // goes on from here, so that the state the save marks clean is a step
    // that undo and redo can come back to.
    void SettleMove();
    // Escape is taken only while a gesture is under way.
    void ShowState();
    // The picture's cursor: forbidden while editing is not allowed, a hand
    // while a vertex moves.
    void ShowCursor(bool editingAllowed);
    // The layer that the window's picture is painted through while a vertex
    // moves or an edge is drawn, keeping what stands still from frame to
    // frame; null otherwise (the layer lets go of what it kept).
    TPictureLayer* PictureLayer();

    // The gesture, named as in the window's design; tests read them through
    // the window's probe.
    TNode* EdgeFrom = nullptr;
    TNode* HitNode = nullptr;
    TEdge HitEdge;
    QPoint LastMovePoint;
    QPoint ScreenUpPoint;
    bool MakingEdge = false;
    bool MovingNode = false;

private:
    bool Allowed() const;
    // While an edge is drawn, the move to (x, y): the marker of the move
    // before erased, the new one drawn, and the graph painted over both.
    void DrawEdgeMarker(int x, int y);
    bool FindNodeAt(int x, int y, TNode*& node) const;
    bool FindEdgeAt(int x, int y, TEdge& edge) const;
    void AddNodeAt(int x, int y);
    void FinishEdge();
    TGraphList& Graph() const;

    TEditorDocument& document_;
    TRunController& runs_;
    TDialogs& dialogs_;
    QWidget& window_;
    TImage& picture_;
    QMenu& vertexMenu_;
    QMenu& edgeMenu_;
    QShortcut& cancelKey_;
    std::bitset<256> visibleNameCodes_;
    // A move has come since the edge was started: the marker may be on show
    // at LastMovePoint, wherever that is.
    bool markerMayShow_ = false;
    // The state a vertex move started from, until the drop records it, and
    // where the vertex was then: where it was picked up, or where a save
    // during the move found it.
    std::unique_ptr<TGraphState> moveStart_;
    QPoint moveFrom_;
    std::unique_ptr<TPictureLayer> layer_;
};
