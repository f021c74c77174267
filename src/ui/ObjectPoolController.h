#pragma once

#include "src/ui/Poolable.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <deque>
#include <limits>
#include <map>
#include <string>

namespace game {

// The process-wide store of inactive instances: one queue per template key, each with a cap.
// Waiting instances sit, inactive, under the store's object, which is kept across scene loads.
class ObjectPoolController : public engine::Behaviour {
public:
    struct PoolData {
        engine::Ref<engine::GameObject> prefab;
        int maxCount = std::numeric_limits<int>::max();
        std::deque<engine::Ref<Poolable>> pool;
    };

    // The store's component, created (on a kept object of its own) when there is none.
    static ObjectPoolController& Instance();
    static const std::map<std::string, PoolData>& pools() { return Pools(); }

    // False when the key exists (nothing changes); else fills the key's queue with
    // prepopulate fresh instances of prefab.
    static bool AddEntry(const std::string& key, engine::GameObject* prefab, int prepopulate, int maxCount);
    // Unknown keys are ignored.
    static void SetMaxCount(const std::string& key, int maxCount);
    // Gives an instance back: missing, already pooled, torn-down or unknown-key instances are
    // ignored; one past the key's cap is destroyed.
    static void Enqueue(Poolable* sender);
    // A waiting instance (inactive, still under the store), or a fresh one at the scene root;
    // null for an unknown key.
    static Poolable* Dequeue(const std::string& key);
    // Destroys the key's waiting instances and forgets the key; instances handed out stay.
    static void ClearEntry(const std::string& key);
    // A fresh instance of prefab, active as prefab is, at the scene root; null without a prefab.
    static Poolable* CreateInstance(const std::string& key, engine::GameObject* prefab);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::map<std::string, PoolData>& Pools();
    static engine::Ref<ObjectPoolController>& CurrentInstance();
};

}  // namespace game
