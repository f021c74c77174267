/*
 * Tests the object pool: a shared store holds waiting instances by key, and poolers take from it
 * and track what they have handed out. The keyed, indexed and set poolers differ in how they track
 * instances and in when their hooks run, so the tests record hook calls as strings and compare the
 * order. Others cover the cap, missing entries, destruction and copying. The store is static, and
 * tests read it through its pools.
 */
#include "src/ui/IndexedPooler.h"
#include "src/ui/IntKeyedPooler.h"
#include "src/ui/ObjectPoolController.h"
#include "src/ui/SetPooler.h"

#include "engine/core/Instantiate.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Counts how often its object was enabled.
class EnableProbe : public engine::Behaviour {
public:
    // Shows whether an instance is new or reused: a fresh copy starts at 0, while a reused one
    // keeps its earlier count.
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    // The parent is made inactive before the cell goes under it and gets its probe. The template
    // itself is thus never enabled, and copies start with a count of 0.
    ObjectPoolTest() {
        templates.SetActive(false);
        cell.SetParent(templates);
        cell.AddComponent<EnableProbe>();
    }

    // A pooler on an object of its own, its fields set before it wakes.
    template <typename P>
    P& Pooler(const std::string& key, int maxCount = 100, int prepopulate = 0) {
        // Waking registers the key and fills the pool from these fields, so the object stays
        // inactive until they are set. Values changed later would miss that registration.
        auto& go = engine::GameObject::Create("Pooler" + key);
        go.SetActive(false);
        auto& pooler = go.AddComponent<P>();
        pooler.key = key;
        pooler.prefab = engine::Ref<engine::GameObject>(cell);
        pooler.maxCount = maxCount;
        pooler.prepopulate = prepopulate;
        go.SetActive(true);
        return pooler;
    }
    // Gives 0 for an unknown key as well as for an empty queue. Tests that need to tell the two
    // apart look in pools() directly.
    static size_t Waiting(const std::string& key) {
        auto it = ObjectPoolController::pools().find(key);
        return it == ObjectPoolController::pools().end() ? 0 : it->second.pool.size();
    }
    static bool UnderStore(const Poolable& item) {
        return item.gameObject().parent() == &ObjectPoolController::Instance().gameObject();
    }

    engine::World world;
    engine::GameObject& templates = engine::GameObject::Create("Templates");
    engine::GameObject& cell = engine::GameObject::Create("Cell");
    std::vector<std::string> calls;
};

// Both hooks see the instance while it is still active, and the base hook can still find its key.
// A hook may therefore look up the key, which is gone only once EnqueueByKey returns.
TEST_F(ObjectPoolTest, KeyedGiveBackRunsKeyHookThenBaseHookThenDeactivatesThenForgetsKey) {
    auto& pooler = Pooler<IntKeyedPooler>("rows");
    Poolable* item = pooler.DequeueByKey(4);
    ASSERT_NE(item, nullptr);
    item->gameObject().SetActive(true);
    pooler.willEnqueueForKey = [&](Poolable* p, const int& key) {
        calls.push_back("key " + std::to_string(key) + (p->gameObject().activeSelf() ? " active" : " inactive"));
    };
    pooler.willEnqueue = [&](Poolable* p) {
        calls.push_back(std::string("base") + (pooler.HasKey(4) ? " keyed" : " unkeyed") +
                        (p->gameObject().activeSelf() ? " active" : " inactive"));
    };

    pooler.EnqueueByKey(4);

    EXPECT_EQ(calls, (std::vector<std::string>{"key 4 active", "base keyed active"}));
    EXPECT_FALSE(pooler.HasKey(4));
    EXPECT_TRUE(item->isPooled);
    EXPECT_FALSE(item->gameObject().activeSelf());
    EXPECT_TRUE(UnderStore(*item));
}

// The instance is stored before the hook runs, so GetItem works inside it. A second take of key 2
// returns the same instance and is silent, which leaves one recorded call.
TEST_F(ObjectPoolTest, KeyedTakeStoresInstanceBeforeHookAndReturnsHeldInstanceWithoutHook) {
    auto& pooler = Pooler<IntKeyedPooler>("rows");
    pooler.didDequeueForKey = [&](Poolable* p, const int& key) {
        calls.push_back("did " + std::to_string(key) + (pooler.GetItem(key) == p ? " held" : " missing"));
    };

    Poolable* first = pooler.DequeueByKey(2);
    Poolable* again = pooler.DequeueByKey(2);
    pooler.EnqueueByKey(7);  // absent: no hook

    EXPECT_EQ(first, again);
    EXPECT_EQ(calls, (std::vector<std::string>{"did 2 held"}));
}

TEST_F(ObjectPoolTest, GivenBackInstanceIsReusedForAnotherKey) {
    auto& pooler = Pooler<IntKeyedPooler>("rows");
    Poolable* first = pooler.DequeueByKey(0);
    first->gameObject().SetActive(true);
    pooler.EnqueueByKey(0);

    Poolable* reused = pooler.DequeueByKey(9);

    EXPECT_EQ(reused, first);
    EXPECT_FALSE(reused->isPooled);
    EXPECT_EQ(Waiting("rows"), 0u);
    // A returned instance sits under the store, so it is moved out before it is activated. The
    // count of 2 is one activation for each time it was handed out.
    reused->gameObject().SetParent(nullptr);
    reused->gameObject().SetActive(true);
    EXPECT_EQ(reused->GetComponent<EnableProbe>()->enables, 2);
}

// The second call must find the instance already pooled. Two entries for one object would later
// hand it to two users.
TEST_F(ObjectPoolTest, GivingBackTwiceKeepsOneCopyInTheQueue) {
    auto& pooler = Pooler<SetPooler>("set");
    Poolable* item = pooler.Dequeue();
    pooler.Enqueue(item);
    pooler.Enqueue(item);
    EXPECT_EQ(Waiting("set"), 1u);
    EXPECT_TRUE(pooler.Collection.empty());
}

TEST_F(ObjectPoolTest, FullQueueDestroysTheInstance) {
    // A cap of 0 and a negative cap both leave no room, so the instance is destroyed instead of
    // queued.
    for (int cap : {0, -1}) {
        const std::string key = "capped" + std::to_string(cap);
        auto& pooler = Pooler<SetPooler>(key, cap);
        // The reference becomes empty when its object is destroyed, so it can be tested after the
        // step where a raw pointer could not.
        engine::Ref<Poolable> item(pooler.Dequeue());
        pooler.Enqueue(item.get());
        world.Step(0.1f);
        EXPECT_FALSE(item) << cap;
        EXPECT_EQ(Waiting(key), 0u) << cap;
    }
}

TEST_F(ObjectPoolTest, PrepopulatesAndKeepsFirstRegistration) {
    Pooler<SetPooler>("pre", 2, 3);
    EXPECT_EQ(Waiting("pre"), 2u);  // the third went past the cap
    for (const auto& item : ObjectPoolController::pools().at("pre").pool) EXPECT_FALSE(item->gameObject().activeSelf());

    auto& other = engine::GameObject::Create("Other");
    // A second registration of a key is refused and changes nothing: the prefab and the cap of 2
    // stay, not 50.
    EXPECT_FALSE(ObjectPoolController::AddEntry("pre", &other, 0, 50));
    EXPECT_EQ(ObjectPoolController::pools().at("pre").prefab.get(), &cell);
    EXPECT_EQ(ObjectPoolController::pools().at("pre").maxCount, 2);
}

// With the entry gone the take yields null, yet the hook runs and the key is recorded. Hooks must
// therefore accept null, and HasKey alone does not promise an instance.
TEST_F(ObjectPoolTest, UnknownKeyGivesNoneAndHooksStillRun) {
    auto& pooler = Pooler<IntKeyedPooler>("gone");
    ObjectPoolController::ClearEntry("gone");
    int baseCalls = 0;
    pooler.didDequeue = [&](Poolable* p) { baseCalls += p == nullptr; };

    EXPECT_EQ(pooler.DequeueByKey(1), nullptr);
    EXPECT_EQ(baseCalls, 1);
    EXPECT_TRUE(pooler.HasKey(1));
    pooler.EnqueueByKey(1);
    EXPECT_FALSE(pooler.HasKey(1));
}

// Unlike the keyed pooler, this one returns the instance to the store first, so the hook sees it
// as pooled already. Going from 2 down to 0 keeps the indexes of the remaining items unchanged.
TEST_F(ObjectPoolTest, IndexedGivesBackThroughStoreBeforeIndexHookAndLastFirst) {
    auto& pooler = Pooler<IndexedPooler>("list");
    for (int i = 0; i < 3; ++i) pooler.Dequeue()->gameObject().SetActive(true);
    pooler.willEnqueueAtIndex = [&](Poolable* p, int index) {
        calls.push_back(std::to_string(index) + (p->isPooled ? " pooled" : " out"));
    };

    pooler.EnqueueAll();

    EXPECT_EQ(calls, (std::vector<std::string>{"2 pooled", "1 pooled", "0 pooled"}));
    EXPECT_TRUE(pooler.Collection.empty());
    EXPECT_EQ(Waiting("list"), 3u);
}

// The entry belongs to the key and not to one pooler, so destroying the first also takes it from
// the second. What the second then gives back has no queue to go to: it stays alive and is not
// marked as pooled.
TEST_F(ObjectPoolTest, DestroyedPoolerGivesBackThenClearsItsKey) {
    auto& first = Pooler<SetPooler>("shared");
    auto& second = Pooler<SetPooler>("shared");
    Poolable* mine = first.Dequeue();
    engine::Ref<Poolable> theirs(second.Dequeue());
    mine->gameObject().SetActive(true);
    engine::Ref<Poolable> mineRef(mine);

    engine::Destroy(first.gameObject());
    world.Step(0.1f);

    EXPECT_FALSE(mineRef);  // given back, then destroyed with the entry
    EXPECT_FALSE(ObjectPoolController::pools().contains("shared"));
    second.Enqueue(theirs.get());
    ASSERT_TRUE(theirs);
    EXPECT_FALSE(theirs->isPooled);
}

TEST_F(ObjectPoolTest, InstancesDestroyedWithTheirTreeNeverWaitInThePool) {
    // A table's cells live under the table; unloading the screen takes both.
    auto& screen = engine::GameObject::Create("Screen");
    screen.SetActive(false);
    auto& pooler = screen.AddComponent<IntKeyedPooler>();
    pooler.key = "cells";
    pooler.prefab = engine::Ref<engine::GameObject>(cell);
    // The entry has to outlive the pooler here, because the test takes from the same key
    // afterwards.
    pooler.autoClear = false;
    screen.SetActive(true);
    for (int row = 0; row < 2; ++row) {
        Poolable* item = pooler.DequeueByKey(row);
        item->gameObject().SetParent(screen);
        item->gameObject().SetActive(true);
    }

    // The cells are children of the screen and go down with it. Had the pooler queued them on its
    // way out, the pool would hold instances that no longer exist.
    world.DestroyNow(screen);

    EXPECT_EQ(Waiting("cells"), 0u);
    Poolable* fresh = ObjectPoolController::Dequeue("cells");
    ASSERT_NE(fresh, nullptr);
    fresh->gameObject().SetActive(true);
    // One activation proves the instance is new, since the earlier cells had already been enabled
    // once.
    EXPECT_EQ(fresh->GetComponent<EnableProbe>()->enables, 1);
}

TEST_F(ObjectPoolTest, CopiedPoolerStartsWithNothingHandedOut) {
    auto& pooler = Pooler<IntKeyedPooler>("rows");
    Poolable* item = pooler.DequeueByKey(0);
    // Set after the first take, so any recorded call could come only from the copy having
    // inherited the hook.
    pooler.didDequeueForKey = [&](Poolable*, const int&) { calls.push_back("original hook"); };

    auto& copy = engine::Instantiate(pooler);
    EXPECT_TRUE(copy.Collection.empty());
    copy.DequeueByKey(0);
    EXPECT_TRUE(calls.empty());
    engine::Destroy(copy.gameObject());
    world.Step(0.1f);
    // Destroying the copy gives back what the copy took and leaves the original's instance handed
    // out.
    EXPECT_FALSE(item->isPooled);  // still the original's
}

}  // namespace
}  // namespace game
