/*
 * Runs one tree count at a time on a worker thread and brings its outcome back either from Start
 * itself or later through a queued Deliver. The two threads meet in a TShared block, whose mutex
 * covers the outcome. The generation number tells a wanted delivery from an outdated one: Cancel
 * raises it, so a Deliver already in the event queue finds a different number and does nothing.
 */
#include "Editor/BackgroundCount.h"

#include "GraphStore/UTGraphSearch.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

struct TBackgroundCount::TShared {
    std::mutex Guard;
    std::condition_variable Finished;
    bool Done = false;
    std::optional<TTreeCount> Result;
    std::exception_ptr Failure;
};

TBackgroundCount::~TBackgroundCount() {
    Cancel();
}

void TBackgroundCount::Cancel() {
    ++generation_;
    busy_ = false;
    done_ = nullptr;
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join(); // the count looks at the stop between its steps
    }
}

std::optional<TTreeCount> TBackgroundCount::Start(const TGraphList& graph, int blinkMs,
                                                  TDone done) {
    Cancel();
    // The thread counts a copy: the window's graph may change meanwhile.
    auto copy = std::make_unique<TGraphList>();
    copy->LoadFromBytes(graph.SaveToBytes());
    auto shared = std::make_shared<TShared>();
    shared_ = shared;
    const unsigned generation = generation_;
    worker_ = std::jthread([this, shared, generation, copy = std::move(copy),
                            before = BeforeCount](std::stop_token stop) {
        std::optional<TTreeCount> result;
        std::exception_ptr failure;
        try {
            if (before)
                before(stop);
            result = CountMinimalTrees(*copy, stop);
        } catch (...) {
            // An exception that left the thread's function would end the program, so it is carried
            // over as data.
            failure = std::current_exception();
        }
        {
            const std::lock_guard lock(shared->Guard);
            shared->Result = std::move(result);
            shared->Failure = failure;
            shared->Done = true;
        }
        shared->Finished.notify_all();
        if (!stop.stop_requested())
            QMetaObject::invokeMethod(
                this, [this, generation] { Deliver(generation); }, Qt::QueuedConnection);
    });

    std::unique_lock lock(shared->Guard);
    if (blinkMs > 0 && shared->Finished.wait_for(lock, std::chrono::milliseconds(blinkMs),
                                                 [&] { return shared->Done; })) {
        // On a new object Cancel makes the generation 1, which the thread carries; raising it to 2
        // here makes Deliver(1) return at once.
        ++generation_; // the queued delivery, if any, is dropped
        if (shared->Failure)
            std::rethrow_exception(shared->Failure);
        return shared->Result;
    }
    done_ = std::move(done);
    busy_ = true;
    return std::nullopt;
}

void TBackgroundCount::Deliver(unsigned generation) {
    if (generation != generation_ || !shared_)
        return;
    busy_ = false;
    if (worker_.joinable())
        worker_.join();
    // Moved to a local because done may call Start, whose Cancel clears done_ while the callback
    // is still running.
    TDone done = std::exchange(done_, nullptr);
    std::optional<TTreeCount> result;
    std::exception_ptr failure;
    {
        const std::lock_guard lock(shared_->Guard);
        result = shared_->Result;
        failure = shared_->Failure;
    }
    if (done)
        done(result, failure);
}
