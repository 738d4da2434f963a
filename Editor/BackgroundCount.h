#pragma once

// Counts minimal spanning trees on a thread of its own, so that a large count
// never holds up the window.

#include "Solvers/TreeCount.h"

#include <QObject>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

class TGraphList;

class TBackgroundCount : public QObject {
    Q_OBJECT
public:
    // Given the count, or the failure that stopped it.
    using TDone = std::function<void(const std::optional<TTreeCount>&, std::exception_ptr)>;

    explicit TBackgroundCount(QObject* parent = nullptr) : QObject(parent) {}
    // Stops a count under way and waits for its thread.
    ~TBackgroundCount() override;

    // Cancels any count under way and counts a copy of the graph. A count
    // done within blinkMs is given back at once and `done` is not called;
    // otherwise nothing is given back, and `done` is called later on this
    // object's thread, unless Cancel, Start or the destructor comes first.
    // A failure within blinkMs is raised here. A blinkMs of 0 never waits:
    // however soon the count ends, it is given through `done`.
    std::optional<TTreeCount> Start(const TGraphList& graph, int blinkMs, TDone done);
    // Stops the count under way, if any; its result is never delivered.
    void Cancel();
    bool Busy() const { return busy_; }

    // Called on the count's thread before each count, with the count's stop:
    // a test holds the count back here until it lets go (and must let go
    // when the stop is requested). Empty: the count starts at once.
    std::function<void(std::stop_token)> BeforeCount;

private:
    struct TShared;
    void Deliver(unsigned generation);

    std::shared_ptr<TShared> shared_;
    std::jthread worker_;
    TDone done_;
    unsigned generation_ = 0;
    bool busy_ = false;
};
