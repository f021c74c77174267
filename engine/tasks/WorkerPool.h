#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The one pool of background threads: file reads and writes of the image cache, archive
// extraction. Jobs run
// in the order given, several at once; a job must not touch objects of the scene, only
// hand its result to the main thread. Thread-safe.
class WorkerPool {
public:
    static WorkerPool& Instance();

    explicit WorkerPool(int threads);
    // Lets the jobs under way finish; those still waiting are dropped.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Run(std::function<void()> job);
    // Blocks until no job waits or runs, also those that jobs start (tests, shut-down).
    void WaitIdle();
    // A job waits or runs.
    bool IsBusy();

private:
    void Loop();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;
    int _running = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace engine
