/*
 * Runs queued work one item at a time on the engine's worker pool. QueueWorker appends a worker
 * and starts it only if it is alone in the lane; when a worker ends, its completion hook calls
 * Finished, which removes it and starts the next. The lane's mutex guards the list only and is not
 * held while hooks run.
 */
#include "src/ui/CustomWorker.h"

#include "engine/tasks/WorkerPool.h"
#include "engine/log/Log.h"

#include <cstdio>
#include <exception>

namespace game {

namespace {
constexpr const char* PERFORMING = "Performing operation...";
}  // namespace

bool CustomWorker::Queue::IsEmpty() const {
    std::lock_guard lock(_mutex);
    return _workers.empty();
}

bool CustomWorker::QueueWorker(const std::shared_ptr<Queue>& queue, std::any item, DoWorkHandler doWork,
                               CompletedHandler completed, CompletedHandler drained, ProgressHandler progress) {
    if (!queue) {
        engine::Log::Error("CustomWorker", "QueueWorker: missing argument \"queue\"");
        return false;
    }
    auto worker = std::make_shared<CustomWorker>();
    worker->Sender = std::move(item);
    worker->ProgressChanged = std::move(progress);
    worker->DoWork = std::move(doWork);
    // The lane, not the worker, holds the worker: the hook keeps only the lane.
    worker->RunWorkerCompleted = [queue, completed = std::move(completed),
                                  drained = std::move(drained)](const RunWorkerCompletedEventArgs& args) {
        Finished(queue, args, completed, drained);
    };
    bool first = false;
    {
        std::lock_guard lock(queue->_mutex);
        queue->_workers.push_back(worker);
        // Decided under the same lock as the push, so two threads queueing at once cannot both see
        // themselves as first.
        first = queue->_workers.size() == 1;
    }
    if (first) {
        // This first report runs on the queueing thread; for later workers it comes from the
        // thread that finished the one before.
        worker->ReportProgress(0, PERFORMING);
        worker->RunWorkerAsync(worker->Sender);
    }
    return true;
}

void CustomWorker::Finished(const std::shared_ptr<Queue>& queue, const RunWorkerCompletedEventArgs& args,
                            const CompletedHandler& completed, const CompletedHandler& drained) {
    // The finished worker is still at the front here, so a worker queued by this hook is not first
    // and waits for the code below to start it.
    if (completed) completed(args);
    std::shared_ptr<CustomWorker> next;
    std::shared_ptr<CustomWorker> done;  // released outside the lock
    {
        std::lock_guard lock(queue->_mutex);
        if (!queue->_workers.empty()) {
            done = std::move(queue->_workers.front());
            queue->_workers.pop_front();
        }
        if (!queue->_workers.empty()) next = queue->_workers.front();
    }
    if (!next) {
        // Receives the outcome of the last worker only, after the lane was found empty.
        if (drained) drained(args);
        return;
    }
    next->ReportProgress(0, PERFORMING);
    next->RunWorkerAsync(next->Sender);
}

void CustomWorker::RunWorkerAsync(std::any argument) {
    // The task shares ownership of the worker, which keeps it alive while it runs.
    // shared_from_this requires that a shared_ptr already owns it.
    engine::WorkerPool::Instance().Run([self = shared_from_this(), argument = std::move(argument)]() mutable {
        DoWorkEventArgs work;
        work.Argument = std::move(argument);
        RunWorkerCompletedEventArgs outcome;
        try {
            if (self->DoWork) self->DoWork(*self, work);
            outcome.Result = std::move(work.Result);
            outcome.Cancelled = work.Cancel;
        } catch (const std::exception& e) {
            // A failure becomes text in the outcome and the completion hook still runs, so one
            // failed worker does not stop the lane.
            outcome.Error = e.what();
        } catch (...) {
            outcome.Error = "unknown failure";
        }
        // Copied first: the completion may release the last hold on this worker.
        const auto completedHook = self->RunWorkerCompleted;
        if (completedHook) completedHook(outcome);
    });
}

void CustomWorker::ReportProgress(int percent, const std::string& state) const {
    if (WorkerReportsProgress && ProgressChanged) ProgressChanged(percent, state);
}

}  // namespace game
