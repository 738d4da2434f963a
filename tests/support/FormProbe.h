#pragma once

// Test access to the window's state fields.

#include "Editor/U_Quillet.h"
#include "History/GraphHistory.h"

struct TForm1Probe {
    TForm1& form;

    TGraphList& Graph() const { return *form.Graph; }
    std::uint8_t& NextName() const { return form.NextName; }
    TNode*& EdgeFrom() const { return form.EdgeFrom; }
    TNode*& HitNode() const { return form.HitNode; }
    TEdge& HitEdge() const { return form.HitEdge; }
    QPoint& LastMovePoint() const { return form.LastMovePoint; }
    QPoint& ScreenUpPoint() const { return form.ScreenUpPoint; }
    QString& GraphFileName() const { return form.GraphFileName; }
    bool& MakingEdge() const { return form.MakingEdge; }
    bool& MovingNode() const { return form.MovingNode; }
    bool& Modified() const { return form.Modified; }
    bool& TreeShown() const { return form.TreeShown; }
    TGraphHistory& History() const { return *form.history_; }
};
