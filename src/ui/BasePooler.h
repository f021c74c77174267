#pragma once

#include "src/ui/Poolable.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <limits>
#include <string>

namespace game {

// A screen's view of the pool store: registers a template under a key and tracks the
// instances it hands out. The variants differ in how they track them.
class BasePooler : public engine::Behaviour {
public:
    using ItemHook = std::function<void(Poolable* item)>;

    BasePooler() = default;
    // A copy (of a template) takes the settings, not the hooks, the registration or what
    // the original has handed out.
    BasePooler(const BasePooler& other);

    // Adds the key to the store (an empty key becomes the template's name). Without a
    // template nothing is registered.
    void Register();
    // Destroys the instances waiting under the key and forgets the key.
    void UnRegister();
    bool isRegistered() const { return _isRegistered; }

    virtual void Enqueue(Poolable* item);
    // The Poolable of the object or of the component's object; nothing when there is none.
    virtual void EnqueueObject(engine::GameObject* obj);
    virtual void EnqueueScript(engine::Component* script);
    // May give null (an unknown key); the hook is called either way.
    virtual Poolable* Dequeue();
    // Component C of Dequeue's result, or null.
    template <typename C>
    C* DequeueScript() {
        Poolable* item = Dequeue();
        return item ? item->GetComponent<C>() : nullptr;
    }
    // Gives back everything handed out.
    virtual void EnqueueAll() = 0;
    // Called when the app quits: gives back everything handed out.
    virtual void OnApplicationQuit();

    ItemHook willEnqueue;  // before an instance goes back
    ItemHook didDequeue;   // after one is taken
    std::string key;
    engine::Ref<engine::GameObject> prefab;
    int prepopulate = 0;
    int maxCount = std::numeric_limits<int>::max();
    bool autoRegister = true;
    bool autoClear = true;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _isRegistered = false;
};

}  // namespace game
