#pragma once

#include "engine/tasks/WorkerPool.h"

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// The result of a job run on the worker pool, read on the main thread once `Done()`; a task
// waits for it with `co_await Until{[job] { return job->Done(); }}`. Shared by the worker and
// the waiting side, so either may go first.
template <typename T>
class BackgroundJob {
public:
    bool Done() const { return _done.load(std::memory_order_acquire); }
    // Valid once Done().
    const T& Result() const { return _result; }

    // Runs work on the pool; its result is handed over when it returns. Work that throws
    // ends as done with a default result, so no waiting task is left stuck.
    static std::shared_ptr<BackgroundJob> Start(std::function<T()> work) {
        auto job = std::make_shared<BackgroundJob>();
        WorkerPool::Instance().Run([job, work = std::move(work)] {
            try {
                job->_result = work();
            } catch (...) {
                job->_result = T{};
            }
            job->_done.store(true, std::memory_order_release);
        });
        return job;
    }

private:
    std::atomic<bool> _done = false;
    T _result{};
};

}  // namespace engine
