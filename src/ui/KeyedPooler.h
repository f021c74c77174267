#pragma once

#include "src/ui/BasePooler.h"

#include <functional>
#include <map>
#include <vector>

namespace game {

// Tracks what it hands out under a key of type K (a row index, a name). Giving back runs the
// per-key hook, then the base hook, then the store deactivates the instance, and only then is
// the key removed; taking for a new key stores the instance before the per-key hook runs.
template <typename K>
class KeyedPooler : public BasePooler {
public:
    using KeyHook = std::function<void(Poolable* item, const K& key)>;

    KeyedPooler() = default;
    KeyedPooler(const KeyedPooler& other) : BasePooler(other) {}

    bool HasKey(const K& key) const { return Collection.contains(key); }
    // Null when the key is absent.
    Poolable* GetItem(const K& key) const {
        auto it = Collection.find(key);
        return it == Collection.end() ? nullptr : it->second.get();
    }
    template <typename C>
    C* GetScript(const K& key) const {
        Poolable* item = GetItem(key);
        return item ? item->template GetComponent<C>() : nullptr;
    }

    // An instance tracked under a key goes back through its key, so the map stays in step.
    void Enqueue(Poolable* item) override {
        for (const auto& [k, held] : Collection)
            if (item && held.get() == item) {
                const K found = k;
                EnqueueByKey(found);
                return;
            }
        BasePooler::Enqueue(item);
    }
    void EnqueueAll() override {
        std::vector<K> keys;
        keys.reserve(Collection.size());
        for (const auto& entry : Collection) keys.push_back(entry.first);
        for (const K& k : keys) EnqueueByKey(k);
    }
    // Nothing when the key has no instance.
    virtual void EnqueueByKey(const K& key) {
        auto it = Collection.find(key);
        if (it == Collection.end()) return;
        Poolable* item = it->second.get();
        if (item) {
            if (auto hook = willEnqueueForKey) hook(item, key);
            BasePooler::Enqueue(item);
        }
        // Looked up again: the hooks may have changed the map.
        it = Collection.find(key);
        if (it != Collection.end() && it->second.get() == item) Collection.erase(it);
    }
    // The instance held for key (no hook), or a new one taken for it.
    virtual Poolable* DequeueByKey(const K& key) {
        if (auto it = Collection.find(key); it != Collection.end()) return it->second.get();
        Poolable* item = BasePooler::Dequeue();
        Collection[key] = engine::Ref<Poolable>(item);
        if (auto hook = didDequeueForKey) hook(item, key);
        return item;
    }
    template <typename C>
    C* DequeueScriptByKey(const K& key) {
        Poolable* item = DequeueByKey(key);
        return item ? item->template GetComponent<C>() : nullptr;
    }

    std::map<K, engine::Ref<Poolable>> Collection;
    KeyHook willEnqueueForKey;
    KeyHook didDequeueForKey;
};

}  // namespace game
