#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/time/FrameClock.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class TaskScheduler;

// Where a frame hook runs within a frame.
enum class FramePhase {
    EarlyUpdate,  // input, network polling, scene loading: before Start and Update
    PreLateUpdate,  // animators and tweens: after Update and the tasks
    EndOfFrame,  // after LateUpdate and the destroys of the frame: drawing
};

// The runtime: scenes, the frame loop, lifecycle bookkeeping, deferred destroys.
// One World is current at a time; objects and statics reach it through Current().
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();
    // Unique per world of the process (addresses may repeat).
    unsigned long long Id() const { return _id; }

    // One frame: clock, early hooks, Start, Update, tasks, late hooks, LateUpdate, destroys, end hooks.
    void Step(float deltaSeconds);
    FrameClock& clock() { return _clock; }
    const FrameClock& clock() const { return _clock; }
    TaskScheduler& scheduler() { return *_scheduler; }

    Vector2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vector2 size);

    // Scenes. The kept scene holds the objects that survive scene loads.
    Scene& CreateScene(std::string name, int buildIndex);
    void UnloadScene(Scene& scene);
    Scene& ActiveScene() const { return *_activeScene; }
    void SetActiveScene(Scene& scene);
    Scene& KeptScene() const { return *_keptScene; }
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    void DontDestroyOnLoad(GameObject& root);

    // While a template or scene is built, lifecycle calls wait; RunLifecycle then delivers them.
    class ConstructionScope {
    public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };
    bool IsConstructing() const { return _constructionDepth > 0; }
    void RunLifecycle(GameObject& root);

    void QueueDestroy(Object& target, float delay);
    // Removes at once, with the disable and destroy hooks (scene unloads, the end of a frame).
    void DestroyNow(GameObject& go);
    void DestroyNow(Component& component);

    void OnComponentAdded(GameObject& owner, Component& component);
    GameObject& Clone(const GameObject& original, GameObject* parent);

    Subscription AddFrameHook(FramePhase phase, std::function<void()> hook);

private:
    friend class GameObject;
    friend class Behaviour;
    GameObject& CloneNode(const GameObject& original, GameObject* parent, detail::CloneContext& context);
    void ActivateBehaviour(Behaviour& b);
    void DeactivateBehaviour(Behaviour& b, bool objectDeactivated);
    void RefreshActive(GameObject& go, bool parentActive);
    void RunStarts();
    void RunUpdates(bool late);
    void ProcessDestroys();
    void Compact(std::vector<Behaviour*>& list, bool late);
    void Register(Behaviour& b);
    void Unregister(Behaviour& b);

    struct PendingDestroy {
        RefBase target;
        double dueTime;
    };

    FrameClock _clock;
    std::unique_ptr<TaskScheduler> _scheduler;
    Vector2 _screenSize{1080, 1920};
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _keptScene = nullptr;
    int _nextSceneHandle = 0;
    int _constructionDepth = 0;
    std::vector<Behaviour*> _updatables;
    std::vector<Behaviour*> _lateUpdatables;
    std::vector<RefBase> _startPending;
    std::vector<PendingDestroy> _destroyQueue;
    Event<> _hooks[3];
    World* _previous = nullptr;
    unsigned long long _id = 0;
};

// Destroys an object or component at the end of the frame (or after delay seconds of game time).
void Destroy(GameObject& go, float delay = 0);
void Destroy(Component& component, float delay = 0);
void Destroy(GameObject* go, float delay = 0);
void Destroy(Component* component, float delay = 0);
template <typename T>
void Destroy(const Ref<T>& ref, float delay = 0) {
    if (auto* p = ref.get()) Destroy(p, delay);
}
void DontDestroyOnLoad(GameObject& root);

}  // namespace engine
