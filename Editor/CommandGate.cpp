/*
 * Keeps a table of rules with the controls each one governs; Update asks the rules afresh, sets
 * their controls, then calls the followers. Add and Follow only record, so they take effect at the
 * next Update.
 */
#include "Editor/CommandGate.h"

#include <QAction>
#include <QWidget>

#include <algorithm>

TCommandGate::TCommandGate(const TRunState& run) : run_(run) {}

void TCommandGate::Add(TRunCommand command, std::initializer_list<QObject*> controls) {
    // The rule captures this, so the gate must stay at the same address while its rows are in use.
    Add([this, command] { return run_.Allows(command); }, controls);
}

void TCommandGate::Add(TRule rule, std::initializer_list<QObject*> controls) {
    rows_.push_back({std::move(rule), controls});
}

void TCommandGate::Follow(std::function<void()> show) {
    followers_.push_back(std::move(show));
}

void TCommandGate::Enable(const TRow& row) {
    const bool on = row.Allowed();
    for (QObject* control : row.Controls) {
        if (auto* action = qobject_cast<QAction*>(control))
            action->setEnabled(on);
        else if (auto* widget = qobject_cast<QWidget*>(control))
            widget->setEnabled(on);
    }
}

void TCommandGate::Update() const {
    for (const TRow& row : rows_)
        Enable(row);
    for (const auto& show : followers_)
        show();
}

// Refreshes a control's whole rows, without calling the followers.
void TCommandGate::Update(const QObject* control) const {
    for (const TRow& row : rows_)
        if (std::find(row.Controls.begin(), row.Controls.end(), control) != row.Controls.end())
            Enable(row);
}
