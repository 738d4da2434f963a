#pragma once

// The one table from each command to the controls it greys. A row names a
// command of the run state, or a rule of its own, and the controls that are
// enabled exactly when it holds; after the rows, the rooms whose controls
// follow the commands in their own way (the player bar, the ties lines, the
// picture's cursor). Update runs after every command.

#include "Solvers/RunState.h"

#include <functional>
#include <initializer_list>
#include <vector>

class QObject;

class TCommandGate {
public:
    using TRule = std::function<bool()>;

    // run must outlive the gate.
    explicit TCommandGate(const TRunState& run);

    // The controls (widgets or actions) are enabled exactly when the run
    // state allows the command.
    void Add(TRunCommand command, std::initializer_list<QObject*> controls);
    // The controls are enabled exactly when the rule holds.
    void Add(TRule rule, std::initializer_list<QObject*> controls);
    // A room that shows the commands' state in its own way, after the rows.
    void Follow(std::function<void()> show);

    // Every row, in the order added, then every room that follows.
    void Update() const;
    // Only the rows that hold this control.
    void Update(const QObject* control) const;

private:
    struct TRow {
        TRule Allowed;
        std::vector<QObject*> Controls;
    };
    static void Enable(const TRow& row);

    const TRunState& run_;
    std::vector<TRow> rows_;
    std::vector<std::function<void()>> followers_;
};
