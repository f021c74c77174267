/*
 * Runs queued jobs on a fixed set of threads. Run appends a job under the mutex and wakes one
 * thread, which takes the front job and runs it unlocked. The queue and the running count together
 * tell WaitIdle and IsBusy whether work is left.
 */
#include "engine/tasks/WorkerPool.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <exception>

namespace engine {

// hardware_concurrency may report 0 when unknown, which gives 2 threads; 16 gives 4.
WorkerPool& WorkerPool::Instance() {
    // Two at least: the image loader keeps two lanes of reads running side by side.
    static WorkerPool pool(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 4u)));
    return pool;
}

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < std::max(threads, 1); ++i) _threads.emplace_back([this] { Loop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(_mutex);
        // Set under the lock, so no thread can check the flag, miss the change and then sleep
        // through the wake-up.
        _stopping = true;
        _jobs.clear();
    }
    _wake.notify_all();
    for (auto& thread : _threads) thread.join();
}

void WorkerPool::Run(std::function<void()> job) {
    if (!job) return;
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return;
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

// Not to be called from a job: its own count keeps _running above 0.
void WorkerPool::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _jobs.empty() && _running == 0; });
}

bool WorkerPool::IsBusy() {
    std::lock_guard lock(_mutex);
    return !_jobs.empty() || _running > 0;
}

void WorkerPool::Loop() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_stopping) return;
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        // Counted before unlocking, so an emptied queue is not mistaken for an idle pool.
        ++_running;
        // Unlocked so that other threads can take jobs and the job itself may call Run.
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error("worker pool", std::string("a job failed: ") + e.what());
        } catch (...) {
            Log::Error("worker pool", "a job failed");
        }
        job = nullptr;  // its captures go before the pool counts it as done
        lock.lock();
        --_running;
        if (_jobs.empty() && _running == 0) _idle.notify_all();
    }
}

}  // namespace engine
