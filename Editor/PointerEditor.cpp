#include "Editor/PointerEditor.h"

#include "Editor/EditorDocument.h"
#include "Editor/RunController.h"
#include "GraphStore/VertexNames.h"
#include "Picture/GraphPicture.h"
#include "Picture/PictureLayer.h"
#include "Platform/SysUtils.h"
#include "Platform/TDialogs.h"
#include "Platform/TImage.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QShortcut>

#include <cstdlib>
#include <optional>

namespace {

const char* const NoNameLeftMessage =
    QT_TRANSLATE_NOOP("TForm1", "Not added - every one-character vertex name is already in use");

std::string OneCharName(std::uint8_t code) {
    return std::string(1, static_cast<char>(code));
}

} // namespace

TPointerEditor::TPointerEditor(TEditorDocument& document, TRunController& runs, TDialogs& dialogs,
                               QWidget& window, TImage& picture, QMenu& vertexMenu, QMenu& edgeMenu,
                               QShortcut& cancelKey, std::bitset<256> visibleNameCodes)
    : document_(document), runs_(runs), dialogs_(dialogs), window_(window), picture_(picture),
      vertexMenu_(vertexMenu), edgeMenu_(edgeMenu), cancelKey_(cancelKey),
      visibleNameCodes_(visibleNameCodes), layer_(std::make_unique<TPictureLayer>()) {}

TPointerEditor::~TPointerEditor() = default;

TPictureLayer* TPointerEditor::PictureLayer() {
    if (MovingNode && HitNode != nullptr)
        layer_->Start(HitNode->Index);
    else if (MakingEdge)
        layer_->Start(std::nullopt);
    else if (layer_->On())
        layer_->Stop();
    return layer_->On() ? layer_.get() : nullptr;
}

TGraphList& TPointerEditor::Graph() const {
    return *document_.Graph;
}

bool TPointerEditor::Allowed() const {
    // While a run plays or waits, the pointer edits nothing, now or later.
    return runs_.Run().Allows(TRunCommand::PointerEditing);
}

void TPointerEditor::MouseUp(int x, int y) {
    if (!Allowed())
        return;
    // A press in the picture and a release outside it still come here; out
    // there nothing can be seen, hit or placed.
    if (!picture_.ClientRect().contains(x, y))
        return;
    // The marks go with the release, and the ended run's player with them.
    runs_.StopEndedRun();
    ScreenUpPoint = picture_.mapToGlobal(QPoint(x, y));
    if (document_.TreeShown) {
        Graph().ClearTreeMarks();
        Rooms.Redraw();
        document_.TreeShown = false;
    }
    if (MovingNode) {
        // Dropped exactly here, even over another vertex or an edge. The
        // whole move, from pick-up to drop, is one step of the history.
        TGraphState before = moveStart_ ? std::move(*moveStart_) : document_.CaptureState();
        moveStart_.reset();
        Graph().MoveNodeAt(HitNode->Index, x, y);
        Rooms.Redraw();
        MovingNode = false;
        picture_.unsetCursor();
        document_.Record(QCoreApplication::translate("TForm1", "Move vertex %1")
                             .arg(document_.NameOf(HitNode->Index)),
                         std::move(before));
        return;
    }
    TNode* node = nullptr;
    if (FindNodeAt(x, y, node)) {
        HitNode = node;
        if (MakingEdge) {
            if (HitNode != EdgeFrom)
                FinishEdge();
            MakingEdge = false;
        } else {
            vertexMenu_.popup(ScreenUpPoint);
        }
        return;
    }
    TEdge edge;
    if (FindEdgeAt(x, y, edge)) {
        HitEdge = edge;
        edgeMenu_.popup(ScreenUpPoint);
        return;
    }
    AddNodeAt(x, y);
}

void TPointerEditor::MouseMove(int x, int y) {
    if (!Allowed())
        return;
    if (MakingEdge) {
        DrawEdgeMarker(x, y);
    } else if (MovingNode) {
        // The graph changes: an ended run's player goes, as at a release.
        runs_.StopEndedRun();
        // Dragged out of the picture, the vertex waits at its last point inside.
        if (picture_.ClientRect().contains(x, y)) {
            Graph().MoveNodeAt(HitNode->Index, x, y);
            Rooms.Redraw();
        }
    }
    LastMovePoint = QPoint(x, y);
}

void TPointerEditor::MouseLeave() {
    if (!Allowed() || !MakingEdge)
        return;
    // The marker stands for the pointer; out of the picture it would mislead.
    Rooms.Redraw();
    markerMayShow_ = false;
}

void TPointerEditor::Cancel() {
    if (!Allowed() || !(MakingEdge || MovingNode))
        return;
    // The moves put the vertex where the pointer went, and only the drop
    // records the move; back at its start the graph is what it was.
    if (MovingNode && HitNode != nullptr)
        Graph().MoveNodeAt(HitNode->Index, moveFrom_.x(), moveFrom_.y());
    EndPointerModes();
    Rooms.Redraw();
}

void TPointerEditor::DrawEdgeMarker(int x, int y) {
    TCanvas& canvas = picture_.Canvas();
    const TCanvas::Session session(canvas);
    const int r = NodeRadius;
    // A white circle where the marker of the move before may stand (left of
    // the picture is a place too, so a flag says so, not LastMovePoint's
    // sign), then the new marker once the pointer is clear of the start vertex.
    if (markerMayShow_) {
        canvas.Pen.Color = Qt::white;
        canvas.Ellipse(LastMovePoint.x() - r, LastMovePoint.y() - r, LastMovePoint.x() + r,
                       LastMovePoint.y() + r);
    }
    canvas.Pen.Color = QColor(0, 255, 0);
    if (std::abs(std::int64_t{x} - EdgeFrom->X) > 2 * r ||
        std::abs(std::int64_t{y} - EdgeFrom->Y) > 2 * r)
        canvas.Ellipse(x - r, y - r, x + r, y + r);
    markerMayShow_ = true;
    // Painted over, not cleared: the graph comes back where the white circle
    // covered it, and the marker stays.
    Rooms.PaintPicture(canvas);
}

bool TPointerEditor::FindNodeAt(int x, int y, TNode*& node) const {
    TNode* hit = Graph().NodeAt(x, y, NodeRadius);
    if (hit == nullptr)
        return false;
    node = hit;
    return true;
}

bool TPointerEditor::FindEdgeAt(int x, int y, TEdge& edge) const {
    return Graph().EdgeNear(x, y, EdgeHitTolerance, edge);
}

void TPointerEditor::AddNodeAt(int x, int y) {
    // Passed over: names that no one could see, and names that compare equal
    // to a vertex's, which could not be told apart from it.
    const std::optional<std::uint8_t> code = NewVertexNameCode(
        Graph(), document_.NextName, [this](std::uint8_t c) { return visibleNameCodes_[c]; });
    if (!code) {
        dialogs_.ShowMessage(&window_, QCoreApplication::translate("TForm1", NoNameLeftMessage));
        return;
    }
    document_.Step(QCoreApplication::translate("TForm1", "Add vertex %1")
                       .arg(QString::fromLatin1(OneCharName(*code))),
                   [&] {
                       if (!Graph().AddNode(OneCharName(*code), x, y))
                           return false;
                       document_.NextName = static_cast<std::uint8_t>(*code + 1);
                       return true;
                   });
}

void TPointerEditor::FinishEdge() {
    if (HitNode == EdgeFrom)
        return;
    // A step also when the entry was there already: the command ran.
    document_.Step(QCoreApplication::translate("TForm1", "Make edge %1 to %2")
                       .arg(document_.NameOf(EdgeFrom->Index), document_.NameOf(HitNode->Index)),
                   [&] {
                       Graph().AddEdge(EdgeFrom, HitNode, NewEdgeWeight);
                       MakingEdge = false;
                   });
}

void TPointerEditor::EdgeStart() {
    if (!Allowed())
        return;
    EdgeFrom = HitNode;
    MakingEdge = true;
    LastMovePoint = QPoint(-1, -1);
    markerMayShow_ = false;
}

void TPointerEditor::MoveVertex() {
    if (!Allowed())
        return;
    // The pointer went to the menu; bring it back to where the vertex was hit.
    QCursor::setPos(ScreenUpPoint);
    moveStart_ = std::make_unique<TGraphState>(document_.CaptureState());
    moveFrom_ = QPoint(HitNode->X, HitNode->Y);
    MovingNode = true;
    picture_.setCursor(Qt::PointingHandCursor);
}

void TPointerEditor::DeleteVertex() {
    if (!Allowed())
        return;
    document_.Step(QCoreApplication::translate("TForm1", "Delete vertex %1")
                       .arg(document_.NameOf(HitNode->Index)),
                   [&] {
                       Graph().DeleteNodeAt(HitNode->Index);
                       HitNode = nullptr;
                   });
}

void TPointerEditor::DeleteEdge() {
    if (!Allowed())
        return;
    document_.Step(QCoreApplication::translate("TForm1", "Delete edge %1 to %2")
                       .arg(document_.NameOf(HitEdge.FromIndex), document_.NameOf(HitEdge.ToIndex)),
                   [&] { Graph().DeleteEdge(HitEdge); });
}

void TPointerEditor::ChangeWeight() {
    if (!Allowed())
        return;
    const QString prompt =
        QCoreApplication::translate("TForm1", "enter new weight for edge from %1 to %2")
            .arg(document_.NameOf(HitEdge.FromIndex), document_.NameOf(HitEdge.ToIndex));
    const QString answer =
        dialogs_.InputBox(&window_, QCoreApplication::translate("TForm1", "Edge weight"), prompt,
                          QString::number(HitEdge.Weight));
    const std::int32_t weight = StrToInt(answer.toStdString());
    // A step also after Cancel, which sets Modified as any change does.
    document_.Step(QCoreApplication::translate("TForm1", "Change weight of %1 to %2")
                       .arg(document_.NameOf(HitEdge.FromIndex), document_.NameOf(HitEdge.ToIndex)),
                   [&] {
                       HitEdge.Weight = weight;
                       Graph().SetWeight(HitEdge.FromIndex, HitEdge.ToIndex, weight);
                   });
}

void TPointerEditor::EndPointerModes() {
    MakingEdge = false;
    MovingNode = false;
    EdgeFrom = nullptr;
    HitNode = nullptr;
    moveStart_.reset();
    picture_.unsetCursor();
}

void TPointerEditor::SettleMove() {
    if (!MovingNode || !moveStart_)
        return;
    TGraphState now = document_.CaptureState();
    if (now == *moveStart_)
        return;
    document_.Record(QCoreApplication::translate("TForm1", "Move vertex %1")
                         .arg(document_.NameOf(HitNode->Index)),
                     std::move(*moveStart_));
    moveStart_ = std::make_unique<TGraphState>(std::move(now));
    // Escape now goes back to the saved graph, not past the step just made.
    moveFrom_ = QPoint(HitNode->X, HitNode->Y);
}

void TPointerEditor::ShowState() {
    // While a run is on show the player's keys take Escape before it.
    cancelKey_.setEnabled(MakingEdge || MovingNode);
}

void TPointerEditor::ShowCursor(bool editingAllowed) {
    if (!editingAllowed)
        picture_.setCursor(Qt::ForbiddenCursor);
    else if (MovingNode)
        picture_.setCursor(Qt::PointingHandCursor);
    else
        picture_.unsetCursor();
}
