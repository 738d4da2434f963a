/*
 * Each accessor follows the form's pointers anew on every call and returns a reference, so a test
 * reads and writes the live state, not a snapshot. The probe owns nothing, so the form must
 * outlive it.
 */
#pragma once

// Test access to the state that the window's rooms hold: the document's graph
// and file, the pointer editor's gesture.

#include "Editor/EditorDocument.h"
#include "Editor/FileCommands.h"
#include "Editor/ExercisesRoom.h"
#include "Editor/KeyboardCursor.h"
#include "Editor/PointerEditor.h"
#include "Editor/RecoveryCopies.h"
#include "Editor/ScreenFit.h"
#include "Editor/U_Quillet.h"
#include "History/GraphHistory.h"

struct TForm1Probe {
    // Const methods can return writable references because const on the probe does not reach
    // through this reference.
    TForm1& form;

    // A reference kept from an earlier call does not follow when the document's Graph points to
    // another object.
    TGraphList& Graph() const { return *form.document_->Graph; }
    std::uint8_t& NextName() const { return form.document_->NextName; }
    // Refers to the pointer itself, so assigning changes which vertex is held, not the vertex.
    TNode*& EdgeFrom() const { return form.pointer_->EdgeFrom; }
    TNode*& HitNode() const { return form.pointer_->HitNode; }
    TEdge& HitEdge() const { return form.pointer_->HitEdge; }
    QPoint& LastMovePoint() const { return form.pointer_->LastMovePoint; }
    QPoint& ScreenUpPoint() const { return form.pointer_->ScreenUpPoint; }
    QString& GraphFileName() const { return form.document_->GraphFileName; }
    bool& MakingEdge() const { return form.pointer_->MakingEdge; }
    bool& MovingNode() const { return form.pointer_->MovingNode; }
    bool& Modified() const { return form.document_->Modified; }
    bool& TreeShown() const { return form.document_->TreeShown; }
    TGraphHistory& History() const { return form.document_->History(); }
    TFileCommands& Files() const { return *form.files_; }
    TRecoveryCopies& Recovery() const { return *form.recovery_; }
    TExercisesRoom& Exercises() const { return *form.exercises_; }
    TKeyboardCursor& Keys() const { return *form.keys_; }
    TScreenFit& ScreenFit() const { return *form.screenFit_; }
};
