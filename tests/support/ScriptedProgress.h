#pragma once

// A progress view that tests answer: it records what the runner showed and
// cancels when the script says so. It needs no screen.

#include "Platform/TJob.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ScriptedProgress : public TProgressView {
public:
    // What was shown, in order.
    std::vector<QString> labels;
    std::vector<std::optional<double>> fractions;
    int closes = 0;

    // Cancels as soon as the view is shown.
    bool cancelOnShow = false;
    // Cancels at the first update whose fraction is known and at least this.
    std::optional<double> cancelAtFraction;
    // Called at every update while shown, with the view's cancel to hand.
    std::function<void()> onUpdate;

    bool Shown() const { return !labels.empty(); }
    bool Open() const { return static_cast<int>(labels.size()) > closes; }

    void Show(const QString& label) override {
        labels.push_back(label);
        if (cancelOnShow)
            Cancel();
    }
    void SetFraction(std::optional<double> fraction) override {
        fractions.push_back(fraction);
        if (onUpdate)
            onUpdate();
        if (cancelAtFraction && fraction && *fraction >= *cancelAtFraction)
            Cancel();
    }
    void Close() override { ++closes; }

    // What the dialog's Cancel button does.
    void Cancel() {
        if (OnCancel)
            OnCancel();
    }
};

// The view that the program owns, forwarding to a record that the test keeps.
class ScriptedProgressHandle : public TProgressView {
public:
    explicit ScriptedProgressHandle(std::shared_ptr<ScriptedProgress> record)
        : record_(std::move(record)) {}
    ~ScriptedProgressHandle() override { record_->OnCancel = nullptr; }

    void Show(const QString& label) override {
        record_->OnCancel = [this] {
            if (OnCancel)
                OnCancel();
        };
        record_->Show(label);
    }
    void SetFraction(std::optional<double> fraction) override { record_->SetFraction(fraction); }
    void Close() override { record_->Close(); }

private:
    std::shared_ptr<ScriptedProgress> record_;
};
