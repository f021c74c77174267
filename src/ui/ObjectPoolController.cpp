/*
 * Lends out instances by key and takes them back for reuse, creating one when none is waiting.
 * AddEntry has to register a key before Dequeue can serve it, and each instance carries its key so
 * that Enqueue finds the right queue. The queues are static, but the waiting objects hang under
 * one store object, so both are dropped together when that store is destroyed.
 */
#include "src/ui/ObjectPoolController.h"

#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <cstdio>

namespace game {

// A function-local static is built on first use, so callers do not depend on the initialization
// order of other statics.
std::map<std::string, ObjectPoolController::PoolData>& ObjectPoolController::Pools() {
    static std::map<std::string, PoolData> pools;
    return pools;
}

engine::Ref<ObjectPoolController>& ObjectPoolController::CurrentInstance() {
    static engine::Ref<ObjectPoolController> instance;
    return instance;
}

ObjectPoolController& ObjectPoolController::Instance() {
    if (auto* existing = CurrentInstance().get()) return *existing;
    auto& go = engine::GameObject::Create("ObjectPoolController");
    engine::DontDestroyOnLoad(go);
    auto& store = go.AddComponent<ObjectPoolController>();
    // Set here as well as in Awake, so the reference holds whether or not Awake has run by now.
    CurrentInstance() = engine::Ref<ObjectPoolController>(store);
    return store;
}

void ObjectPoolController::Awake() {
    if (CurrentInstance() && CurrentInstance().get() != this) {
        // Removes the surplus component, not the object it sits on.
        engine::Destroy(*this);
        return;
    }
    CurrentInstance() = engine::Ref<ObjectPoolController>(this);
}

void ObjectPoolController::OnDestroy() {
    // A duplicate store must not empty the queues of the registered one when it goes.
    if (CurrentInstance().get() != this) return;
    // The waiting instances go with this object; keys left behind would hand out nothing.
    Pools().clear();
    CurrentInstance().Reset();
}

bool ObjectPoolController::AddEntry(const std::string& key, engine::GameObject* prefab, int prepopulate, int maxCount) {
    auto& pools = Pools();
    if (pools.contains(key)) return false;
    // Makes the store exist even when prepopulate is 0 and no Enqueue follows.
    Instance();
    PoolData& data = pools[key];
    data.prefab = engine::Ref<engine::GameObject>(prefab);
    data.maxCount = maxCount;
    // Goes through Enqueue, so the cap set above applies: prepopulate 5 with maxCount 3 leaves
    // three waiting and destroys two.
    for (int i = 0; i < prepopulate; ++i) Enqueue(CreateInstance(key, prefab));
    return true;
}

void ObjectPoolController::SetMaxCount(const std::string& key, int maxCount) {
    auto it = Pools().find(key);
    if (it != Pools().end()) it->second.maxCount = maxCount;
}

void ObjectPoolController::Enqueue(Poolable* sender) {
    if (!sender || sender->isPooled || sender->IsTornDown() || !sender->IsAlive()) return;
    auto it = Pools().find(sender->key);
    if (it == Pools().end()) return;
    PoolData& data = it->second;
    // Instances destroyed while waiting must not count toward the cap.
    std::erase_if(data.pool, [](const engine::Ref<Poolable>& p) { return !p; });
    // Compared as signed numbers, so a cap of -1 keeps nothing; an unsigned comparison would turn
    // it into a huge cap.
    if (static_cast<long long>(data.pool.size()) >= data.maxCount) {
        engine::Destroy(sender->gameObject());
        return;
    }
    data.pool.emplace_back(sender);
    // Makes a second give-back do nothing, so one instance cannot be queued twice and handed to
    // two users.
    sender->isPooled = true;
    engine::GameObject& go = sender->gameObject();
    go.SetParent(Instance().gameObject());
    go.SetActive(false);
}

Poolable* ObjectPoolController::Dequeue(const std::string& key) {
    auto it = Pools().find(key);
    if (it == Pools().end()) return nullptr;
    PoolData& data = it->second;
    // Oldest first, dropping dead references on the way.
    while (!data.pool.empty()) {
        Poolable* item = data.pool.front().get();
        data.pool.pop_front();
        if (!item) continue;  // destroyed while it waited
        item->isPooled = false;
        return item;
    }
    // The cap limits waiting instances, not how many are handed out.
    return CreateInstance(key, data.prefab.get());
}

void ObjectPoolController::ClearEntry(const std::string& key) {
    auto it = Pools().find(key);
    if (it == Pools().end()) return;
    for (auto& item : it->second.pool)
        if (auto* p = item.get()) engine::Destroy(p->gameObject());
    // Instances still handed out keep their key, but Enqueue ignores them unless the key is added
    // again.
    Pools().erase(it);
}

Poolable* ObjectPoolController::CreateInstance(const std::string& key, engine::GameObject* prefab) {
    if (!prefab) {
        engine::Log::Warning("pool", "no template for \"" + key + "\"");
        return nullptr;
    }
    engine::GameObject& go = engine::Instantiate(*prefab);
    auto* item = go.GetComponent<Poolable>();
    if (!item) item = &go.AddComponent<Poolable>();
    // Enqueue later looks up the queue by this key.
    item->key = key;
    item->isPooled = false;
    return item;
}

}  // namespace game
