#pragma once

// Long work off the window's thread. A job runs on a thread of its own with
// a TJobProgress that it reports to and that tells it to stop; the caller's
// thread keeps running its event loop (so the window repaints) and shows a
// TProgressView when the job outlasts a moment. The job's result comes back
// on the caller's thread, to be applied there in one step.

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

// Raised inside a job by JobStep once the job is cancelled. It is not an
// Exception: a cancel is the user's choice, never an error to show.
class EJobCancelled {};

// What a job and the thread waiting for it share. Thread-safe.
class TJobProgress {
public:
    // Asks the job to stop at its next step, and stops its stop token.
    void Cancel() {
        cancelled_.store(true, std::memory_order_relaxed);
        stop_.request_stop();
    }
    bool Cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
    // Stopped by Cancel: for routines that take a std::stop_token.
    std::stop_token StopToken() const { return stop_.get_token(); }

    // How far the whole job is, from 0 to 1; empty while not known.
    std::optional<double> Fraction() const;
    // Records that `done` of `total` of the current phase are done (nothing
    // when total is 0).
    void Report(std::uint64_t done, std::uint64_t total);
    // Report, then raises EJobCancelled when the job is cancelled.
    void Step(std::uint64_t done, std::uint64_t total);
    void Step();

    // The part of the whole that the steps from now on cover, from `from`
    // to `to` (both in 0..1); the whole job is one phase unless it says
    // otherwise. Gives the phase it replaces.
    std::pair<double, double> SetPhase(double from, double to);

private:
    std::atomic<bool> cancelled_ = false;
    std::stop_source stop_;
    // Millionths of the whole; -1 while not known.
    std::atomic<std::int32_t> millionths_ = -1;
    // Only the job's thread touches the phase.
    double phaseFrom_ = 0;
    double phaseTo_ = 1;
};

// The progress of the job running on this thread, or null outside a job.
TJobProgress* CurrentJob();

// Makes `progress` the current job's on this thread while it lives.
class TJobScope {
public:
    explicit TJobScope(TJobProgress& progress);
    ~TJobScope();
    TJobScope(const TJobScope&) = delete;
    TJobScope& operator=(const TJobScope&) = delete;

private:
    TJobProgress* outer_;
};

// Long model routines call these where they may stop: outside a job they do
// nothing; inside one they record how far it is and raise EJobCancelled once
// it is cancelled. Cheap enough for every few thousand items.
inline void JobStep(std::uint64_t done, std::uint64_t total) {
    if (TJobProgress* job = CurrentJob())
        job->Step(done, total);
}
inline void JobStep() {
    if (TJobProgress* job = CurrentJob())
        job->Step();
}
// The current job's stop token for routines that take one (and give nothing
// when stopped; call JobStep after them); outside a job, one never stopped.
inline std::stop_token JobStopToken() {
    const TJobProgress* job = CurrentJob();
    return job ? job->StopToken() : std::stop_token();
}
// For code that must not raise (a callback from C): reports, and tells
// whether the job is cancelled, so that the caller can wind up and call
// JobStep once it may raise.
inline bool JobReport(std::uint64_t done, std::uint64_t total) {
    TJobProgress* job = CurrentJob();
    if (!job)
        return false;
    job->Report(done, total);
    return job->Cancelled();
}

// The steps reported while it lives cover the part [from, to] of what the
// steps around it cover, so that a routine can report 0..1 of its own work
// whoever calls it.
class TJobPhase {
public:
    TJobPhase(double from, double to);
    ~TJobPhase();
    TJobPhase(const TJobPhase&) = delete;
    TJobPhase& operator=(const TJobPhase&) = delete;

private:
    TJobProgress* job_;
    std::pair<double, double> outer_;
};

// What the user sees of a job that takes more than a moment: the window
// implements it with a modal progress dialog, tests with a script. Called
// on the caller's thread only.
class TProgressView {
public:
    virtual ~TProgressView() = default;

    // Set by the runner before Show: the user asked to stop.
    std::function<void()> OnCancel;

    // Shows `label` with a Cancel button; the fraction is not known yet.
    virtual void Show(const QString& label) = 0;
    // How far the job is, 0 to 1; empty: not known (a busy indicator).
    virtual void SetFraction(std::optional<double> fraction) = 0;
    // The job ended, finished or cancelled; the view goes.
    virtual void Close() = 0;
};

struct TJobTiming {
    // The view is shown this long after the start unless the job is done;
    // 0: before the job starts.
    int ShowAfterMs = 250;
    // How often the view is brought up to date.
    int UpdateEveryMs = 50;
    // -1: a cancelled job is always waited for. Otherwise the job owns all
    // it touches (it captures by value and gives its result through the
    // runner), and once cancelled it is waited for this long at most, then
    // left to end on its own (inside a library call that cannot stop); its
    // result is dropped and the program waits for it only at its end.
    int LeaveAfterCancelMs = -1;
};

// Runs `job` on a thread of its own and waits for it while this thread's
// event loop runs: before the view is shown without the user's input (which
// waits), afterwards with it, the view being modal. True when the job ran
// to its end; false when the user cancelled it, or it raised EJobCancelled
// itself. Anything else that the job raises is raised here. The job must not
// touch what this thread owns; it hands its result back through what it
// captures, read here once the job has ended.
bool RunJob(TProgressView& view, const QString& label, const std::function<void()>& job,
            TJobTiming timing = {});

// Waits for the jobs that RunJob left to end on their own (which they do at
// their next stop, or once the call that could not stop returns). Done when
// the application quits and at the program's end.
void WaitForLeftJobs();

// The same for a job with a result: empty when cancelled. The job is copied,
// and its result kept where a job left to finish can still put it.
template <class Result, class Job>
std::optional<Result> RunJobFor(TProgressView& view, const QString& label, Job job,
                                TJobTiming timing = {}) {
    auto result = std::make_shared<std::optional<Result>>();
    if (!RunJob(
            view, label, [result, job]() mutable { result->emplace(job()); }, timing))
        return std::nullopt;
    return std::move(*result);
}
