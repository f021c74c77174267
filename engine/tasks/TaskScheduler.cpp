/*
 * Steps coroutines and delayed calls once a frame. Resume publishes the entry it runs through the
 * g_running globals; the coroutine then runs until an awaiter describes its wait, which Suspend
 * writes back into that entry, and Tick resumes it once Ready accepts the wait. Stop and cancel
 * only set flags, and the sweeps ending Tick and RunCalls erase the flagged items, so tasks and
 * calls may stop each other while the lists are walked. The globals have no lock, so everything
 * here belongs on one thread.
 */
#include "engine/tasks/TaskScheduler.h"

#include "engine/core/World.h"
#include "engine/time/FrameClock.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// The task being resumed now, and where its wait goes.
TaskScheduler* g_runningScheduler = nullptr;
// Both pointers lead into the entry being resumed and are null while no task runs. Entries are
// heap objects, so the pointers hold when the list grows.
std::coroutine_handle<>* g_runningLeaf = nullptr;
TaskScheduler::Wait* g_runningWait = nullptr;
// Tells Resume whether the coroutine paused through Suspend or on a foreign awaiter.
bool g_suspended = false;
}  // namespace

// A finished task passes control straight to the task awaiting it, within the same Resume. A root
// task has no continuation, so the no-op handle returns control to Resume.
std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (auto next = h.promise().continuation) return next;
    return std::noop_coroutine();
}

// Swallowing the exception lets the coroutine reach its final suspend, so a parent awaiting it
// goes on as after a normal end.
void Task::promise_type::unhandled_exception() {
    std::fputs("task: an exception left a task; the task ends\n", stderr);
}

TaskScheduler* TaskScheduler::Running() { return g_runningScheduler; }

// The leaf is the innermost coroutine, not always the root: if A awaits B and B awaits Seconds, B
// is stored and resumed, and A goes on when B ends.
void TaskScheduler::Suspend(std::coroutine_handle<> leaf, Wait wait) {
    if (!g_runningLeaf) {
        std::fputs("task: awaited outside the scheduler; it will not resume\n", stderr);
        return;
    }
    *g_runningLeaf = leaf;
    *g_runningWait = std::move(wait);
    g_suspended = true;
}

namespace {
const FrameClock& RunningClock() { return g_runningScheduler->clock(); }
}  // namespace

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    // Without a running scheduler there is no clock to read; Suspend reports the misuse.
    if (!g_runningScheduler) return TaskScheduler::Suspend(h, {});
    TaskScheduler::Wait w;
    w.kind = TaskScheduler::Wait::Kind::Frame;
    // Ready asks for a later frame than this one: a wait begun in frame 10 ends in frame 11 at the
    // earliest.
    w.frame = RunningClock().frameCount;
    TaskScheduler::Suspend(h, std::move(w));
}

void Seconds::await_suspend(std::coroutine_handle<> h) const {
    if (!g_runningScheduler) return TaskScheduler::Suspend(h, {});
    TaskScheduler::Wait w;
    w.kind = TaskScheduler::Wait::Kind::GameTime;
    w.frame = RunningClock().frameCount;
    w.until = RunningClock().time + seconds;
    TaskScheduler::Suspend(h, std::move(w));
}

void RealSeconds::await_suspend(std::coroutine_handle<> h) const {
    if (!g_runningScheduler) return TaskScheduler::Suspend(h, {});
    TaskScheduler::Wait w;
    w.kind = TaskScheduler::Wait::Kind::RealTime;
    w.frame = RunningClock().frameCount;
    w.until = RunningClock().unscaledTime + seconds;
    TaskScheduler::Suspend(h, std::move(w));
}

void Until::await_suspend(std::coroutine_handle<> h) const {
    // The wait always carries its predicate: never one that ends by the frame alone.
    TaskScheduler::Wait w;
    w.kind = TaskScheduler::Wait::Kind::Predicate;
    if (g_runningScheduler) w.frame = RunningClock().frameCount;
    w.predicate = predicate;
    TaskScheduler::Suspend(h, std::move(w));
}

TaskScheduler::~TaskScheduler() { Clear(); }

// Destroying an entry destroys its coroutine frame, so this must not be called from inside a
// running task.
void TaskScheduler::Clear() {
    _entries.clear();
    _calls.clear();
}

TaskId TaskScheduler::Start(Object& owner, Task task) {
    // 0 means nothing was started; real ids begin at 1.
    if (!task.valid() || task.done()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = ++_nextId;
    entry->owner.Assign(&owner);
    // The address is only compared, to find tasks by owner; whether the owner still exists is
    // asked of the reference above.
    entry->ownerKey = &owner;
    entry->leaf = task.handle();
    entry->root = std::move(task);
    // Taken before the move empties entry; it stays valid even if the first run starts more tasks
    // and the list reallocates.
    Entry& e = *entry;
    _entries.push_back(std::move(entry));
    Resume(e);
    return e.id;
}

void TaskScheduler::Resume(Entry& e) {
    // Resumes nest: a running task may call Start, which runs the new task at once. Restoring the
    // old values afterwards makes the outer task's next wait land in its own entry.
    auto* prevScheduler = g_runningScheduler;
    auto* prevLeaf = g_runningLeaf;
    auto* prevWait = g_runningWait;
    const bool prevSuspended = g_suspended;
    g_runningScheduler = this;
    g_runningLeaf = &e.leaf;
    g_runningWait = &e.wait;
    g_suspended = false;
    e.leaf.resume();
    if (!g_suspended && !e.root.done()) {
        // Suspended on something that is not ours: it would never resume.
        e.stopped = true;
    }
    g_runningScheduler = prevScheduler;
    g_runningLeaf = prevLeaf;
    g_runningWait = prevWait;
    g_suspended = prevSuspended;
    if (e.root.done()) e.stopped = true;
}

bool TaskScheduler::Ready(const Wait& w) const {
    // Holds for timed waits too, so Seconds{0} still lasts until the next frame.
    if (_clock.frameCount <= w.frame) return false;
    switch (w.kind) {
        case Wait::Kind::Frame: return true;
        // The tolerance keeps rounding from costing a frame: with until at 0.3, a clock at
        // 0.29999999999 counts as there.
        case Wait::Kind::GameTime: return _clock.time + 1e-9 >= w.until;
        case Wait::Kind::RealTime: return _clock.unscaledTime + 1e-9 >= w.until;
        case Wait::Kind::Predicate: return !w.predicate || w.predicate();
    }
    return true;
}

void TaskScheduler::Tick() {
    // The count is fixed first, so a task started during this pass is not stepped again before the
    // next Tick.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count && i < _entries.size(); ++i) {
        Entry& e = *_entries[i];
        if (e.stopped) continue;
        // The coroutine may use its owner, so it is not resumed once the owner is gone.
        if (!e.owner.GetObject()) {
            e.stopped = true;
            continue;
        }
        if (Ready(e.wait)) Resume(e);
    }
    // Frames are destroyed here, not in Stop, so a task can stop itself: it runs on to its next
    // wait and is then removed.
    std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) { return e->stopped; });
    // Calls come after tasks, so a zero-delay call made by a task above runs in this same Tick.
    RunCalls();
}

void TaskScheduler::RunCalls() {
    const size_t count = _calls.size();
    for (size_t i = 0; i < count && i < _calls.size(); ++i) {
        Call& c = *_calls[i];
        if (c.cancelled) continue;
        if (!c.owner.GetObject()) {
            c.cancelled = true;
            continue;
        }
        if (_clock.time + 1e-9 < c.due) continue;
        // A one-shot is cancelled before it runs, so IsInvoking is already false inside it. A
        // repeating call runs at most once a Tick and is next due after now: due 1.0 with rate 0.5
        // gives 1.5 when run at 1.1, but 1.700001 when run at 1.7.
        if (c.rate < 0) c.cancelled = true;
        else c.due = std::max(c.due + c.rate, _clock.time + 1e-6);
        auto fn = c.fn;  // the call may cancel itself
        fn();
    }
    std::erase_if(_calls, [](const std::unique_ptr<Call>& c) { return c->cancelled; });
}

void TaskScheduler::Stop(TaskId id) {
    for (auto& e : _entries)
        if (e->id == id) e->stopped = true;
}

void TaskScheduler::StopAllOwnedBy(const Object& owner) {
    for (auto& e : _entries)
        if (e->ownerKey == &owner) e->stopped = true;
}

bool TaskScheduler::IsRunning(TaskId id) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [id](const std::unique_ptr<Entry>& e) { return e->id == id && !e->stopped; });
}

std::size_t TaskScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(),
                                                  [](const std::unique_ptr<Entry>& e) { return !e->stopped; }));
}

void TaskScheduler::Invoke(Object& owner, std::string name, float delay, std::function<void()> fn, float rate) {
    auto call = std::make_unique<Call>();
    call->owner.Assign(&owner);
    call->ownerKey = &owner;
    call->name = std::move(name);
    call->due = _clock.time + std::max(0.0f, delay);
    // Any negative rate becomes -1, the mark of a one-shot; 0 repeats every frame while game time
    // advances.
    call->rate = rate < 0 ? -1 : rate;
    call->fn = std::move(fn);
    _calls.push_back(std::move(call));
}

// Names need not be unique: every pending call of this owner with the name is cancelled.
void TaskScheduler::CancelInvoke(const Object& owner, const std::string& name) {
    for (auto& c : _calls)
        if (c->ownerKey == &owner && c->name == name) c->cancelled = true;
}

void TaskScheduler::CancelAllInvokes(const Object& owner) {
    for (auto& c : _calls)
        if (c->ownerKey == &owner) c->cancelled = true;
}

bool TaskScheduler::IsInvoking(const Object& owner, const std::string& name) const {
    return std::any_of(_calls.begin(), _calls.end(), [&](const std::unique_ptr<Call>& c) {
        return !c->cancelled && c->ownerKey == &owner && c->name == name;
    });
}

// These shortcuts look up the current world at each call. Ids count per scheduler, so an id only
// makes sense while the world that issued it is current.
TaskId StartCoroutine(Object& owner, Task task) { return World::Current().scheduler().Start(owner, std::move(task)); }
void StopCoroutine(TaskId id) { World::Current().scheduler().Stop(id); }
void StopAllCoroutines(const Object& owner) { World::Current().scheduler().StopAllOwnedBy(owner); }
void Invoke(Object& owner, std::string name, float delay, std::function<void()> fn) {
    World::Current().scheduler().Invoke(owner, std::move(name), delay, std::move(fn));
}
void InvokeRepeating(Object& owner, std::string name, float delay, float rate, std::function<void()> fn) {
    // A negative rate is raised to 0, since the scheduler would take it for a one-shot.
    World::Current().scheduler().Invoke(owner, std::move(name), delay, std::move(fn), rate < 0 ? 0 : rate);
}
void CancelInvoke(const Object& owner, const std::string& name) { World::Current().scheduler().CancelInvoke(owner, name); }
void CancelInvoke(const Object& owner) { World::Current().scheduler().CancelAllInvokes(owner); }
bool IsInvoking(const Object& owner, const std::string& name) {
    return World::Current().scheduler().IsInvoking(owner, name);
}

}  // namespace engine
