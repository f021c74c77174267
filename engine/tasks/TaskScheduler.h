#pragma once

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct FrameClock;

using TaskId = std::uint64_t;

// Runs frame-stepped tasks and delayed calls, each owned by an object and stopped with it.
class TaskScheduler {
public:
    explicit TaskScheduler(const FrameClock& clock) : _clock(clock) {}
    ~TaskScheduler();

    // Runs the task at once up to its first wait.
    TaskId Start(Object& owner, Task task);
    void Stop(TaskId id);
    void StopAllOwnedBy(const Object& owner);
    bool IsRunning(TaskId id) const;
    std::size_t RunningCount() const;

    // Delayed calls by name; a repeating one first runs after delay, then every rate seconds.
    void Invoke(Object& owner, std::string name, float delay, std::function<void()> fn, float rate = -1);
    void CancelInvoke(const Object& owner, const std::string& name);
    void CancelAllInvokes(const Object& owner);
    bool IsInvoking(const Object& owner, const std::string& name) const;

    // Once a frame, after Update.
    void Tick();
    void Clear();

    // Used by the awaiters: the wait of the task now running.
    struct Wait {
        enum class Kind { Frame, GameTime, RealTime, Predicate } kind = Kind::Frame;
        long long frame = 0;
        double until = 0;
        std::function<bool()> predicate;
    };
    static void Suspend(std::coroutine_handle<> leaf, Wait wait);
    const FrameClock& clock() const { return _clock; }
    static TaskScheduler* Running();

private:
    struct Entry {
        TaskId id = 0;
        RefBase owner;
        const Object* ownerKey = nullptr;
        Task root;
        std::coroutine_handle<> leaf;
        Wait wait;
        bool stopped = false;
    };
    struct Call {
        RefBase owner;
        const Object* ownerKey = nullptr;
        std::string name;
        double due = 0;
        float rate = -1;
        std::function<void()> fn;
        bool cancelled = false;
    };
    bool Ready(const Wait& w) const;
    void Resume(Entry& e);
    void RunCalls();

    const FrameClock& _clock;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::vector<std::unique_ptr<Call>> _calls;
    TaskId _nextId = 0;
};

// Shortcuts on the current world's scheduler.
TaskId StartCoroutine(Object& owner, Task task);
void StopCoroutine(TaskId id);
void StopAllCoroutines(const Object& owner);
void Invoke(Object& owner, std::string name, float delay, std::function<void()> fn);
void InvokeRepeating(Object& owner, std::string name, float delay, float rate, std::function<void()> fn);
void CancelInvoke(const Object& owner, const std::string& name);
void CancelInvoke(const Object& owner);
bool IsInvoking(const Object& owner, const std::string& name);

}  // namespace engine
