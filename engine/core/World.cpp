/*
 * Runs the frame loop and carries behaviours through awake, enable, start, update, disable and
 * destroy. Enabling one puts it in the update lists and queues its Start; disabling it leaves an
 * empty slot that is closed only near the end of Step, so callbacks may enable and disable
 * behaviours while the lists are walked. Queued destroys wait until LateUpdate is over, whereas
 * unloading a scene destroys its objects at once.
 */
#include "engine/core/World.h"

#include "engine/log/Trace.h"
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
World* g_current = nullptr;
unsigned long long g_nextWorldId = 0;

// The constructor hands this to Trace and the destructor leaves it there, so it must cope with no
// world existing.
double CurrentWorldTime() { return g_current ? g_current->clock().time : 0.0; }
}

namespace detail {
CloneContext*& CurrentCloneContext() {
    static thread_local CloneContext* context = nullptr;
    return context;
}
}  // namespace detail

// Remembers the world that was current so the destructor can restore it; nested worlds must
// therefore be destroyed in reverse order of creation.
World::World() : _scheduler(std::make_unique<TaskScheduler>(_clock)), _previous(g_current) {
    g_current = this;
    _id = ++g_nextWorldId;
    Trace::SetClock(&CurrentWorldTime);
    _keptScene = &CreateScene("DontDestroyOnLoad", -1);
    _activeScene = &CreateScene("Untitled", -1);
}

World::~World() {
    _scheduler->Clear();
    // Tear down scene by scene with hooks, so components can release what they hold.
    for (auto& scene : _scenes)
        while (!scene->_roots.empty()) DestroyNow(*scene->_roots.back());
    // The hooks that just ran may have scheduled new tasks.
    _scheduler->Clear();
    _scenes.clear();
    g_current = _previous;
}

World& World::Current() {
    if (!g_current) {
        std::fputs("engine: no World exists\n", stderr);
        std::abort();
    }
    return *g_current;
}

bool World::Exists() { return g_current != nullptr; }

void World::SetScreenSize(Vector2 size) {
    _screenSize = size;
    RectTransform::Touch();
}

Scene& World::CreateScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<Scene>(std::move(name), buildIndex);
    scene->_handle = ++_nextSceneHandle;
    Scene& s = *scene;
    _scenes.push_back(std::move(scene));
    RectTransform::TouchHierarchy();
    return s;
}

void World::UnloadScene(Scene& scene) {
    if (&scene == _keptScene) return;
    scene._loaded = false;
    while (!scene._roots.empty()) DestroyNow(*scene._roots.back());
    // The loop overwrites its choice, so the last other loaded scene in the list becomes active.
    // The kept scene is not a candidate.
    if (_activeScene == &scene) {
        _activeScene = nullptr;
        for (auto& s : _scenes)
            if (s.get() != &scene && s.get() != _keptScene && s->_loaded) _activeScene = s.get();
    }
    std::erase_if(_scenes, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
    RectTransform::TouchHierarchy();
    // ActiveScene dereferences the pointer, so it must not stay null when no other scene is left.
    if (!_activeScene) _activeScene = &CreateScene("Untitled", -1);
}

void World::SetActiveScene(Scene& scene) {
    if (&scene != _keptScene) _activeScene = &scene;
}

void World::DontDestroyOnLoad(GameObject& go) {
    GameObject* root = &go;
    while (root->parent()) root = root->parent();
    if (root->_scene == _keptScene) return;
    // Holds the root alive between leaving its old list and joining the kept scene's. Naming a
    // child moves its whole tree.
    auto self = root->DetachFromOwner();
    root->_scene = _keptScene;
    _keptScene->_roots.push_back(std::move(self));
}

// Scopes may nest. Until the outermost one ends RunLifecycle returns without doing anything, so it
// has to be called after that.
World::ConstructionScope::ConstructionScope() { ++World::Current()._constructionDepth; }
World::ConstructionScope::~ConstructionScope() { --World::Current()._constructionDepth; }

void World::RunLifecycle(GameObject& root) {
    if (IsConstructing()) return;
    root.Visit([this](GameObject& go) {
        if (!go.activeInHierarchy()) return false;
        // Index loop: Awake may add components to this object.
        for (size_t i = 0; i < go._components.size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(go._components[i].get())) ActivateBehaviour(*b);
        return go.IsAlive();
    });
}

// Takes a behaviour as far as its state allows: Awake once, even if it is disabled, then
// registration and OnEnable if it is enabled. The flags are set before the callbacks, so a nested
// or repeated call does not run a step twice.
void World::ActivateBehaviour(Behaviour& b) {
    GameObject& go = b.gameObject();
    if (go._destroying || b._destroyQueued) return;
    if (!b._awakeCalled) {
        b._awakeCalled = true;
        b.Awake();
        if (!go.activeInHierarchy()) return;  // Awake may deactivate its own object
    }
    if (!b._enabled || b._enableCalled || !go.activeInHierarchy()) return;
    b._enableCalled = true;
    Register(b);
    // Disabling and enabling again before Start queues a second entry, which RunStarts skips
    // because the flag is set by then.
    if (!b._startCalled) _startPending.emplace_back(&b);
    b.OnEnable();
}

void World::DeactivateBehaviour(Behaviour& b, bool objectDeactivated) {
    // Comes before the early return, so tasks of a disabled behaviour stop too. When the object
    // itself stays active, owned tasks run on.
    if (objectDeactivated) _scheduler->StopAllOwnedBy(b);
    if (!b._enableCalled) return;
    b._enableCalled = false;
    Unregister(b);
    b.OnDisable();
}

// An object is active only if it and its ancestors are: a child switched on under an inactive
// parent stays inactive. During construction the flags are updated but no callbacks run.
void World::RefreshActive(GameObject& go, bool parentActive) {
    const bool now = parentActive && go._activeSelf;
    const bool changed = now != go._activeInHierarchy;
    go._activeInHierarchy = now;
    if (changed && !IsConstructing() && !go._destroying) {
        for (size_t i = 0; i < go._components.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(go._components[i].get());
            if (!b) continue;
            if (now) ActivateBehaviour(*b);
            else DeactivateBehaviour(*b, true);
        }
    }
    // Passes the member rather than the local value, because a callback above may have changed it.
    for (size_t i = 0; i < go._children.size(); ++i) RefreshActive(*go._children[i], go._activeInHierarchy);
}

void World::Register(Behaviour& b) {
    if (!b._noUpdate && b._updateSlot < 0) {
        b._updateSlot = static_cast<int>(_updatables.size());
        _updatables.push_back(&b);
    }
    if (!b._noLateUpdate && b._lateUpdateSlot < 0) {
        b._lateUpdateSlot = static_cast<int>(_lateUpdatables.size());
        _lateUpdatables.push_back(&b);
    }
}

// Empties the slots instead of erasing them; erasing would shift entries under a running
// RunUpdates and falsify the slots other behaviours hold.
void World::Unregister(Behaviour& b) {
    if (b._updateSlot >= 0) _updatables[static_cast<size_t>(b._updateSlot)] = nullptr;
    if (b._lateUpdateSlot >= 0) _lateUpdatables[static_cast<size_t>(b._lateUpdateSlot)] = nullptr;
    b._updateSlot = b._lateUpdateSlot = -1;
}

void World::Step(float deltaSeconds) {
    _clock.Advance(deltaSeconds < 0 ? 0 : deltaSeconds);
    _hooks[static_cast<int>(FramePhase::EarlyUpdate)].Raise();
    RunStarts();
    RunUpdates(false);
    _scheduler->Tick();
    _hooks[static_cast<int>(FramePhase::PreLateUpdate)].Raise();
    RunUpdates(true);
    ProcessDestroys();
    Compact(_updatables, false);
    Compact(_lateUpdatables, true);
    _hooks[static_cast<int>(FramePhase::EndOfFrame)].Raise();
}

void World::RunStarts() {
    // Objects created by a Start get theirs in the same pass.
    for (size_t i = 0; i < _startPending.size(); ++i) {
        // Reads null if the behaviour was destroyed while waiting. One disabled meanwhile is
        // dropped here and queued again when it is next enabled.
        auto* b = static_cast<Behaviour*>(_startPending[i].GetObject());
        if (!b || b->_startCalled || !b->_enableCalled) continue;
        b->_startCalled = true;
        b->Start();
    }
    _startPending.clear();
}

void World::RunUpdates(bool late) {
    auto& list = late ? _lateUpdatables : _updatables;
    // Fixed at entry, so behaviours registered during this pass wait for the next one.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        // A behaviour first enabled during Update is passed over in LateUpdate as well, since its
        // Start comes with the next Step.
        if (!b || !b->_startCalled) continue;
        if (late) {
            b->LateUpdate();
            if (b->_noLateUpdate && b->_lateUpdateSlot >= 0) {
                list[i] = nullptr;
                b->_lateUpdateSlot = -1;
            }
        } else {
            b->Update();
            if (b->_noUpdate && b->_updateSlot >= 0) {
                list[i] = nullptr;
                b->_updateSlot = -1;
            }
        }
    }
}

// Closes the gaps in order and rewrites the stored slots: A, null, B becomes A, B, and B's slot
// goes from 2 to 1.
void World::Compact(std::vector<Behaviour*>& list, bool late) {
    size_t out = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (!b) continue;
        (late ? b->_lateUpdateSlot : b->_updateSlot) = static_cast<int>(out);
        list[out++] = b;
    }
    list.resize(out);
}

void World::QueueDestroy(Object& target, float delay) {
    if (auto* c = dynamic_cast<Component*>(&target)) {
        if (c == &c->gameObject().transform()) return;  // the transform goes with its object
    }
    // Holds a reference, not a pointer, so a target queued twice or destroyed earlier reads null
    // when its turn comes. A negative delay counts as 0.
    _destroyQueue.push_back({RefBase(&target), _clock.time + std::max(0.0f, delay)});
}

void World::ProcessDestroys() {
    // A destroy hook may queue more; those due now go in the same pass.
    for (size_t i = 0; i < _destroyQueue.size(); ++i) {
        // The margin lets a due time that rounding left slightly above the clock still count as
        // due.
        if (_destroyQueue[i].dueTime > _clock.time + 1e-9) continue;
        Object* target = _destroyQueue[i].target.GetObject();
        // Cleared before any hook runs, because a hook may queue more and reallocate the vector.
        // The empty reference also marks the entry for removal below.
        _destroyQueue[i].target.Reset();
        if (!target) continue;
        if (auto* go = dynamic_cast<GameObject*>(target)) DestroyNow(*go);
        else if (auto* c = dynamic_cast<Component*>(target)) DestroyNow(*c);
    }
    std::erase_if(_destroyQueue, [](const PendingDestroy& d) { return !d.target.GetObject(); });
}

// Finishes each stage for the whole tree before the next: mark, disable, destroy hooks, mark dead,
// free. Hooks can thus still reach the other objects of the tree, and the mark makes a nested call
// on any of them return at once.
void World::DestroyNow(GameObject& go) {
    if (go._destroying || !go.IsAlive()) return;
    go.Visit([](GameObject& node) {
        node._destroying = true;
        return true;
    });
    // Disable, then destroy hooks, parents before children.
    go.Visit([this](GameObject& node) {
        for (size_t i = 0; i < node._components.size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(node._components[i].get())) DeactivateBehaviour(*b, true);
        return true;
    });
    go.Visit([this](GameObject& node) {
        for (size_t i = 0; i < node._components.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(node._components[i].get());
            // Repeated after the disable walk, since OnDisable may have started tasks.
            _scheduler->StopAllOwnedBy(*node._components[i]);
            _scheduler->CancelAllInvokes(*node._components[i]);
            if (b && b->_awakeCalled) b->OnDestroy();
        }
        return true;
    });
    go.Visit([](GameObject& node) {
        for (auto& c : node._components) c->MarkDead();
        node.MarkDead();
        return true;
    });
    // Takes the object out of its owner's list, which is what lets the loops over a scene's roots
    // come to an end.
    auto owned = go.DetachFromOwner();
    owned.reset();
}

void World::DestroyNow(Component& component) {
    GameObject& go = component.gameObject();
    if (&component == &go.transform() || !component.IsAlive()) return;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        // Keeps ActivateBehaviour from enabling it again out of its own hooks.
        b->_destroyQueued = true;
        DeactivateBehaviour(*b, true);
        _scheduler->CancelAllInvokes(*b);
        if (b->_awakeCalled) b->OnDestroy();
    }
    // References must read null before the erase frees the component.
    component.MarkDead();
    auto& list = go._components;
    std::erase_if(list, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

// A component added during construction or to an inactive object is left alone; RunLifecycle or
// RefreshActive activates it later.
void World::OnComponentAdded(GameObject& owner, Component& component) {
    if (IsConstructing() || !owner.activeInHierarchy()) return;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) ActivateBehaviour(*b);
}

Subscription World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    return _hooks[static_cast<int>(phase)].Subscribe(std::move(hook));
}

void Destroy(GameObject& go, float delay) { World::Current().QueueDestroy(go, delay); }
void Destroy(Component& component, float delay) { World::Current().QueueDestroy(component, delay); }
void Destroy(GameObject* go, float delay) {
    if (go) Destroy(*go, delay);
}
void Destroy(Component* component, float delay) {
    if (component) Destroy(*component, delay);
}
void DontDestroyOnLoad(GameObject& root) { World::Current().DontDestroyOnLoad(root); }

}  // namespace engine
