/*
 * Connects a component's lifetime to an entry in ObjectPoolController. Awake registers the
 * template, Enqueue and Dequeue pass instances through the store with a hook on each side, and
 * OnDestroy returns what is out before clearing the entry. Derived classes supply EnqueueAll, as
 * they know what was handed out.
 */
#include "src/ui/BasePooler.h"

#include "src/ui/ObjectPoolController.h"

#include "engine/log/Log.h"

#include <cstdio>

namespace game {

BasePooler::BasePooler(const BasePooler& other)
    : engine::Behaviour(other),
      key(other.key),
      prefab(other.prefab),
      prepopulate(other.prepopulate),
      maxCount(other.maxCount),
      autoRegister(other.autoRegister),
      autoClear(other.autoClear) {}

void BasePooler::Awake() {
    if (autoRegister) Register();
}

void BasePooler::OnDestroy() {
    // Comes before UnRegister so that returned instances are already waiting under the key when
    // the entry is cleared.
    EnqueueAll();
    if (autoClear && _isRegistered) UnRegister();
}

void BasePooler::OnApplicationQuit() { EnqueueAll(); }

void BasePooler::Register() {
    engine::GameObject* source = prefab.get();
    if (!source) {
        engine::Log::Warning("pool", "\"" + gameObject().name() + "\" has no template to register");
        return;
    }
    // The name is stored in key itself, because Dequeue and UnRegister later look up the same
    // field.
    if (key.empty()) key = source->name();
    ObjectPoolController::AddEntry(key, source, prepopulate, maxCount);
    _isRegistered = true;
}

void BasePooler::UnRegister() {
    ObjectPoolController::ClearEntry(key);
    _isRegistered = false;
}

void BasePooler::Enqueue(Poolable* item) {
    if (auto hook = willEnqueue) hook(item);  // a copy: the hook may clear itself
    ObjectPoolController::Enqueue(item);
}

void BasePooler::EnqueueObject(engine::GameObject* obj) {
    if (!obj) return;
    if (auto* item = obj->GetComponent<Poolable>()) Enqueue(item);
}

void BasePooler::EnqueueScript(engine::Component* script) {
    if (!script) return;
    EnqueueObject(&script->gameObject());
}

Poolable* BasePooler::Dequeue() {
    Poolable* item = ObjectPoolController::Dequeue(key);
    if (auto hook = didDequeue) hook(item);
    return item;
}

}  // namespace game
