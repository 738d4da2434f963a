// Editing the graph with the mouse on Image1: the release and move handlers,
// the hit tests and the commands of the two pop-up menus.

#include "Picture/GraphPicture.h"
#include "Editor/U_Quillet.h"
#include "GraphStore/VertexNames.h"
#include "History/GraphHistory.h"
#include "Platform/SysUtils.h"
#include "Platform/TImage.h"

#include <QCursor>
#include <QMenu>

#include <optional>

namespace {

const char* const NoNameLeftMessage =
    "Not added - every one-character vertex name is already in use";

std::string OneCharName(std::uint8_t code) {
    return std::string(1, static_cast<char>(code));
}

} // namespace

void TForm1::Image1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    // While a run plays or waits, a click does nothing, now or later.
    if (!run_.Allows(TRunCommand::PointerEditing))
        return;
    // A press in the picture and a release outside it still come here; out
    // there nothing can be seen, hit or placed.
    if (!Image1->ClientRect().contains(x, y))
        return;
    // The marks go with the release, and the ended run's player with them.
    if (run_.Player() != nullptr)
        StopRun();
    ScreenUpPoint = Image1->mapToGlobal(QPoint(x, y));
    if (TreeShown) {
        Graph->ClearTreeMarks();
        DrawGraph();
        TreeShown = false;
    }
    if (MovingNode) {
        // Dropped exactly here, even over another vertex or an edge. The
        // whole move, from pick-up to drop, is one step of the history.
        TGraphState before = moveStart_ ? std::move(*moveStart_) : CaptureState();
        moveStart_.reset();
        Graph->MoveNodeAt(HitNode->Index, x, y);
        DrawGraph();
        MovingNode = false;
        Image1->unsetCursor();
        RecordEdit(QStringLiteral("Move vertex ") + NameOf(HitNode->Index), std::move(before));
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
            VertexMenu->popup(ScreenUpPoint);
        }
        return;
    }
    TEdge edge;
    if (FindEdgeAt(x, y, edge)) {
        HitEdge = edge;
        EdgeMenu->popup(ScreenUpPoint);
        return;
    }
    AddNodeAt(x, y);
}

void TForm1::Image1MouseMove(Qt::KeyboardModifiers, int x, int y) {
    if (!run_.Allows(TRunCommand::PointerEditing))
        return;
    if (MakingEdge) {
        DrawEdgeMarker(x, y);
    } else if (MovingNode) {
        // The graph changes: an ended run's player goes, as at a release.
        if (run_.Player() != nullptr)
            StopRun();
        // Dragged out of the picture, the vertex waits at its last point inside.
        if (Image1->ClientRect().contains(x, y)) {
            Graph->MoveNodeAt(HitNode->Index, x, y);
            DrawGraph();
        }
    }
    LastMovePoint = QPoint(x, y);
}

void TForm1::Image1MouseLeave() {
    if (!run_.Allows(TRunCommand::PointerEditing) || !MakingEdge)
        return;
    // The marker stands for the pointer; out of the picture it would mislead.
    DrawGraph();
    markerMayShow_ = false;
}

void TForm1::CancelPointerMode() {
    if (!run_.Allows(TRunCommand::PointerEditing) || !(MakingEdge || MovingNode))
        return;
    // The moves put the vertex where the pointer went, and only the drop
    // records the move; back at its start the graph is what it was.
    if (MovingNode && HitNode != nullptr)
        Graph->MoveNodeAt(HitNode->Index, moveFrom_.x(), moveFrom_.y());
    EndPointerModes();
    DrawGraph();
}

bool TForm1::FindNodeAt(int x, int y, TNode*& node) const {
    TNode* hit = Graph->NodeAt(x, y, NodeRadius);
    if (hit == nullptr)
        return false;
    node = hit;
    return true;
}

bool TForm1::FindEdgeAt(int x, int y, TEdge& edge) const {
    return Graph->EdgeNear(x, y, EdgeHitTolerance, edge);
}

void TForm1::AddNodeAt(int x, int y) {
    // Passed over: names that no one could see, and names that compare equal
    // to a vertex's, which could not be told apart from it.
    const std::optional<std::uint8_t> code = NewVertexNameCode(
        *Graph, NextName, [this](std::uint8_t c) { return visibleNameCodes_[c]; });
    if (!code) {
        dialogs_.ShowMessage(this, QString::fromLatin1(NoNameLeftMessage));
        return;
    }
    TGraphState before = CaptureState();
    if (!Graph->AddNode(OneCharName(*code), x, y))
        return;
    NextName = static_cast<std::uint8_t>(*code + 1);
    DrawGraph();
    RecordEdit(QStringLiteral("Add vertex ") + QString::fromLatin1(OneCharName(*code)),
               std::move(before));
}

void TForm1::FinishEdge() {
    if (HitNode == EdgeFrom)
        return;
    TGraphState before = CaptureState();
    Graph->AddEdge(EdgeFrom, HitNode, NewEdgeWeight);
    MakingEdge = false;
    DrawGraph();
    // A step also when the entry was there already: the command ran.
    RecordEdit(QStringLiteral("Make edge ") + NameOf(EdgeFrom->Index) + QStringLiteral(" to ") +
                   NameOf(HitNode->Index),
               std::move(before));
}

void TForm1::EdgeStartClick() {
    if (!run_.Allows(TRunCommand::PointerEditing))
        return;
    EdgeFrom = HitNode;
    MakingEdge = true;
    LastMovePoint = QPoint(-1, -1);
    markerMayShow_ = false;
}

void TForm1::Movevertex1Click() {
    if (!run_.Allows(TRunCommand::PointerEditing))
        return;
    // The pointer went to the menu; bring it back to where the vertex was hit.
    QCursor::setPos(ScreenUpPoint);
    moveStart_ = std::make_unique<TGraphState>(CaptureState());
    moveFrom_ = QPoint(HitNode->X, HitNode->Y);
    MovingNode = true;
    Image1->setCursor(Qt::PointingHandCursor);
}

void TForm1::DeleteVertex1Click() {
    if (!run_.Allows(TRunCommand::PointerEditing))
        return;
    TGraphState before = CaptureState();
    const QString name = NameOf(HitNode->Index);
    Graph->DeleteNodeAt(HitNode->Index);
    HitNode = nullptr;
    DrawGraph();
    RecordEdit(QStringLiteral("Delete vertex ") + name, std::move(before));
}

void TForm1::Delete1Click() {
    if (!run_.Allows(TRunCommand::PointerEditing))
        return;
    TGraphState before = CaptureState();
    const QString text = QStringLiteral("Delete edge ") + NameOf(HitEdge.FromIndex) +
                         QStringLiteral(" to ") + NameOf(HitEdge.ToIndex);
    Graph->DeleteEdge(HitEdge);
    DrawGraph();
    RecordEdit(text, std::move(before));
}

void TForm1::Changeweight1Click() {
    if (!run_.Allows(TRunCommand::PointerEditing))
        return;
    const QString prompt = QStringLiteral("enter new weight for edge from ") +
                           NameOf(HitEdge.FromIndex) + QStringLiteral(" to ") +
                           NameOf(HitEdge.ToIndex);
    const QString answer = dialogs_.InputBox(this, QStringLiteral("Edge weight"), prompt,
                                             QString::number(HitEdge.Weight));
    const std::int32_t weight = StrToInt(answer.toStdString());
    TGraphState before = CaptureState();
    HitEdge.Weight = weight;
    Graph->SetWeight(HitEdge.FromIndex, HitEdge.ToIndex, weight);
    DrawGraph();
    // A step also after Cancel, which sets Modified as any change does.
    RecordEdit(QStringLiteral("Change weight of ") + NameOf(HitEdge.FromIndex) +
                   QStringLiteral(" to ") + NameOf(HitEdge.ToIndex),
               std::move(before));
}
