#include "Platform/TJob.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

thread_local TJobProgress* currentJob = nullptr;

// Jobs left to finish on their own after a cancel (a library call that
// cannot stop); the program waits for them when the application quits,
// while it can still paint, and at its end.
class TLeftJobs {
public:
    ~TLeftJobs() { JoinAll(); }
    void Add(std::jthread thread) {
        const std::lock_guard lock(guard_);
        std::erase_if(threads_, [](const std::jthread& t) { return !t.joinable(); });
        threads_.push_back(std::move(thread));
    }
    void JoinAll() {
        std::vector<std::jthread> threads;
        {
            const std::lock_guard lock(guard_);
            threads.swap(threads_);
        }
        threads.clear(); // each joins
    }

private:
    std::mutex guard_;
    std::vector<std::jthread> threads_;
};

TLeftJobs& LeftJobs() {
    static TLeftJobs left;
    return left;
}

void LeaveToFinish(std::jthread thread) {
    LeftJobs().Add(std::move(thread));
    static QPointer<QCoreApplication> waiting;
    if (QCoreApplication* app = QCoreApplication::instance(); app && waiting != app) {
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { WaitForLeftJobs(); });
        waiting = app;
    }
}

} // namespace

std::optional<double> TJobProgress::Fraction() const {
    const std::int32_t m = millionths_.load(std::memory_order_relaxed);
    if (m < 0)
        return std::nullopt;
    return m / 1e6;
}

void TJobProgress::Report(std::uint64_t done, std::uint64_t total) {
    if (total == 0)
        return;
    const double part = std::min(1.0, static_cast<double>(done) / static_cast<double>(total));
    const double whole = phaseFrom_ + (phaseTo_ - phaseFrom_) * part;
    millionths_.store(static_cast<std::int32_t>(std::clamp(whole, 0.0, 1.0) * 1e6),
                      std::memory_order_relaxed);
}

void TJobProgress::Step(std::uint64_t done, std::uint64_t total) {
    Report(done, total);
    Step();
}

void TJobProgress::Step() {
    if (Cancelled())
        throw EJobCancelled();
}

std::pair<double, double> TJobProgress::SetPhase(double from, double to) {
    return {std::exchange(phaseFrom_, from), std::exchange(phaseTo_, to)};
}

void WaitForLeftJobs() {
    LeftJobs().JoinAll();
}

TJobProgress* CurrentJob() {
    return currentJob;
}

TJobScope::TJobScope(TJobProgress& progress) : outer_(std::exchange(currentJob, &progress)) {}

TJobScope::~TJobScope() {
    currentJob = outer_;
}

TJobPhase::TJobPhase(double from, double to) : job_(CurrentJob()) {
    if (!job_)
        return;
    const auto [outerFrom, outerTo] = job_->SetPhase(0, 1);
    outer_ = {outerFrom, outerTo};
    const double span = outerTo - outerFrom;
    job_->SetPhase(outerFrom + span * from, outerFrom + span * to);
}

TJobPhase::~TJobPhase() {
    if (job_)
        job_->SetPhase(outer_.first, outer_.second);
}

bool RunJob(TProgressView& view, const QString& label, const std::function<void()>& job,
            TJobTiming timing) {
    struct TShared {
        TJobProgress Progress;
        std::atomic<bool> Done = false;
        bool Finished = false; // ran to its end; written before Done
        std::exception_ptr Failure;
        std::function<void()> Job; // the job's own copy, for a job left to finish
        std::mutex Guard;          // with Left: the caller's loop is gone
        bool Left = false;
    };
    const auto shared = std::make_shared<TShared>();
    shared->Job = job;
    QEventLoop loop;
    bool shown = false;
    bool cancelAsked = false;

    // A job that may be left to itself: once cancelled, the caller waits
    // this long for it and then goes on without it.
    bool leave = false;
    QTimer leaveTimer;
    leaveTimer.setSingleShot(true);
    QObject::connect(&leaveTimer, &QTimer::timeout, &loop, [&] {
        leave = true;
        loop.quit();
    });
    view.OnCancel = [&] {
        cancelAsked = true;
        shared->Progress.Cancel();
        if (timing.LeaveAfterCancelMs >= 0 && !leaveTimer.isActive())
            leaveTimer.start(timing.LeaveAfterCancelMs);
        loop.quit(); // on again without the user's input until the job has stopped
    };
    const auto show = [&] {
        shown = true;
        view.Show(label);
        view.SetFraction(shared->Progress.Fraction());
    };
    QTimer showTimer;
    showTimer.setSingleShot(true);
    showTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&showTimer, &QTimer::timeout, &loop, [&] {
        if (shared->Done.load(std::memory_order_acquire) || cancelAsked)
            return;
        show();
        loop.quit(); // on again with the user's input, for the view
    });
    // No moment to wait: the view is there before the job starts, and a
    // cancel from it stops the job at its first step.
    if (timing.ShowAfterMs <= 0)
        show();
    QTimer updateTimer;
    QObject::connect(&updateTimer, &QTimer::timeout, &loop, [&] {
        if (shown && !cancelAsked)
            view.SetFraction(shared->Progress.Fraction());
    });

    std::jthread worker([shared, &loop] {
        TJobScope scope(shared->Progress);
        try {
            shared->Job();
            shared->Finished = true;
        } catch (const EJobCancelled&) {
        } catch (...) {
            shared->Failure = std::current_exception();
        }
        shared->Done.store(true, std::memory_order_release);
        // The loop lives until the caller joins, or until it has left the
        // job to finish alone, which it says under the guard.
        const std::lock_guard lock(shared->Guard);
        if (!shared->Left)
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    if (!shown)
        showTimer.start(timing.ShowAfterMs);
    updateTimer.start(timing.UpdateEveryMs);
    while (!leave && !shared->Done.load(std::memory_order_acquire)) {
        const bool input = shown && !cancelAsked;
        // -1: the application is quitting and runs no loop any more; the job
        // is stopped and waited for without one.
        if (loop.exec(input ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents) == -1) {
            cancelAsked = true;
            shared->Progress.Cancel();
            break;
        }
    }
    if (leave) {
        const std::lock_guard lock(shared->Guard);
        leave = !shared->Done.load(std::memory_order_acquire);
        shared->Left = leave;
    }
    if (leave)
        LeaveToFinish(std::move(worker));
    else
        worker.join();
    leaveTimer.stop();
    showTimer.stop();
    updateTimer.stop();
    if (shown)
        view.Close();
    view.OnCancel = nullptr;
    if (leave)
        return false;
    if (shared->Failure)
        std::rethrow_exception(shared->Failure);
    return shared->Finished;
}
