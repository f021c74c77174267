#pragma once

#include <any>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace game {

// A background worker: its work runs on a worker thread of the engine's pool and its
// completion is reported there too. Workers queued on one Queue run one after another.
class CustomWorker : public std::enable_shared_from_this<CustomWorker> {
public:
    // What the work gets and gives back.
    struct DoWorkEventArgs {
        std::any Argument;
        std::any Result;
        bool Cancel = false;  // set by work that stopped on a cancellation
    };
    struct RunWorkerCompletedEventArgs {
        std::any Result;
        std::string Error;  // why the work failed; empty when it did not
        bool Cancelled = false;
    };
    using DoWorkHandler = std::function<void(CustomWorker& worker, DoWorkEventArgs& args)>;
    using CompletedHandler = std::function<void(const RunWorkerCompletedEventArgs& args)>;
    using ProgressHandler = std::function<void(int percent, const std::string& state)>;

    // A lane of workers run in the order queued. Shared by the owner and the workers in
    // flight, and entered from the main thread and from worker threads: locked.
    class Queue {
    public:
        bool IsEmpty() const;

    private:
        friend class CustomWorker;
        mutable std::mutex _mutex;
        std::deque<std::shared_ptr<CustomWorker>> _workers;
    };

    // Queues a worker for item on queue and runs it when it is the queue's head. Hooks may be
    // empty. False, naming "queue" in the log, when there is no queue.
    static bool QueueWorker(const std::shared_ptr<Queue>& queue, std::any item, DoWorkHandler doWork,
                            CompletedHandler completed, CompletedHandler drained, ProgressHandler progress);

    void RunWorkerAsync(std::any argument);
    void CancelAsync() { _cancellationPending = true; }
    bool CancellationPending() const { return _cancellationPending; }
    void ReportProgress(int percent, const std::string& state) const;

    std::any Sender;
    const bool WorkerSupportsCancellation = true;
    const bool WorkerReportsProgress = true;
    DoWorkHandler DoWork;
    CompletedHandler RunWorkerCompleted;
    ProgressHandler ProgressChanged;

private:
    static void Finished(const std::shared_ptr<Queue>& queue, const RunWorkerCompletedEventArgs& args,
                         const CompletedHandler& completed, const CompletedHandler& drained);

    std::atomic<bool> _cancellationPending = false;
};

}  // namespace game
