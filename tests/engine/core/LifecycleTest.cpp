/*
 * Fixes the order in which the engine calls component hooks, and the rules for activation,
 * deferred destruction, hierarchy lookups, cloning and scene unloading. Recorder components write
 * each hook to one shared log, and a test steps the world and compares the whole log, so an extra
 * or missing call fails as surely as a wrong order. Engine references are used to see when an
 * object is really gone, since they read null from then on.
 */
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::World;

// Shared by all recorders, so the order between objects can be seen. SetUp clears it, and tests
// clear it again to drop the setup hooks.
std::vector<std::string> g_log;

// Records every hook as "name:hook".
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string id_) : id(std::move(id_)) {}
    std::string id;
    // These run after the hook has logged itself, so whatever they trigger appears behind it in
    // the log.
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onUpdate;
    void Awake() override { g_log.push_back(id + ":awake"); }
    void OnEnable() override { g_log.push_back(id + ":enable"); }
    void Start() override {
        g_log.push_back(id + ":start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        g_log.push_back(id + ":update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { g_log.push_back(id + ":late"); }
    void OnDisable() override { g_log.push_back(id + ":disable"); }
    void OnDestroy() override { g_log.push_back(id + ":destroy"); }
};

// Has no Update: must never be called for one.
class Idle : public Behaviour {};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    Recorder& Add(GameObject& go, std::string id) { return go.AddComponent<Recorder>(std::move(id)); }
    World world;
};

// Awake and OnEnable run inside AddComponent, while Start waits for the first step and runs once.
TEST_F(LifecycleTest, HooksRunInEngineOrder) {
    auto& go = GameObject::Create("A");
    g_log.clear();
    Add(go, "a");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:awake", "a:enable"}));
    world.Step(0.016f);
    world.Step(0.016f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:late", "a:update",
                                               "a:late"}));
    g_log.clear();
    engine::Destroy(go);
    EXPECT_TRUE(g_log.empty()) << "destroy is deferred to the end of the frame";
    // The object still gets its full last frame, and only then the disable and destroy hooks.
    world.Step(0.016f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:update", "a:late", "a:disable", "a:destroy"}));
}

// Starts are run until none is left before any Update, so b joins the frame in full. By the time
// a's Update makes c, the starts are over: c wakes at once but gets no Start, Update or LateUpdate
// in this frame.
TEST_F(LifecycleTest, ObjectCreatedDuringStartStartsInSameFrameAndOneCreatedInUpdateWaits) {
    auto& go = GameObject::Create("A");
    auto& a = Add(go, "a");
    a.onStart = [this](Recorder&) { Add(GameObject::Create("B"), "b"); };
    bool spawned = false;
    a.onUpdate = [&](Recorder&) {
        // Without the flag each later frame would create another object and log its hooks.
        if (spawned) return;
        spawned = true;
        Add(GameObject::Create("C"), "c");
    };
    g_log.clear();
    world.Step(0.016f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:start", "b:awake", "b:enable", "b:start", "a:update", "c:awake",
                                               "c:enable", "b:update", "a:late", "b:late"}));
    g_log.clear();
    world.Step(0.016f);
    EXPECT_EQ(g_log.front(), "c:start") << "created in Update: Start before the next frame's Update";
}

TEST_F(LifecycleTest, DestroyDuringUpdateStopsUpdatesAndRefsReadNull) {
    auto& a = Add(GameObject::Create("A"), "a");
    auto& b = Add(GameObject::Create("B"), "b");
    engine::Ref<Recorder> refB(b);
    a.onUpdate = [&](Recorder&) {
        // On the second step the reference reads null, so the object is not destroyed twice.
        if (refB) engine::Destroy(refB->gameObject());
    };
    world.Step(0.016f);
    EXPECT_FALSE(refB) << "destroyed at the end of the frame";
    g_log.clear();
    world.Step(0.016f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:update", "a:late"}));
}

// Awake is held back until the object is active in the hierarchy, not merely by its own flag. The
// child's own flag stays true throughout; only the parent's state hides it.
TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivationAndChildrenFollowParent) {
    auto& parent = GameObject::Create("P");
    parent.SetActive(false);
    auto& child = GameObject::Create("C", &parent);
    g_log.clear();
    Add(child, "c");
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c:awake", "c:enable"}));
    parent.SetActive(false);
    EXPECT_EQ(g_log.back(), "c:disable");
    EXPECT_TRUE(child.activeSelf());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    auto& go = GameObject::Create("A");
    engine::Ref<GameObject> ref(go);
    engine::Destroy(go, 0.5f);
    // Twenty steps are 0.4 s, short of the delay, and the six below bring it to 0.52 s. The total
    // stays clear of 0.5 s, where rounding of the summed steps could decide the result.
    for (int i = 0; i < 20; ++i) world.Step(0.02f);
    EXPECT_TRUE(ref);
    for (int i = 0; i < 6; ++i) world.Step(0.02f);
    EXPECT_FALSE(ref);
}

// Destroyed before its first frame, the component still starts and updates once, because the
// removal waits for the end of that frame.
TEST_F(LifecycleTest, DestroyingComponentRunsItsHooksAndKeepsObject) {
    auto& go = GameObject::Create("A");
    auto& r = Add(go, "a");
    engine::Ref<Recorder> ref(r);
    g_log.clear();
    engine::Destroy(r);
    world.Step(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:start", "a:update", "a:late", "a:disable", "a:destroy"}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdateButKeepsObjectActive) {
    auto& r = Add(GameObject::Create("A"), "a");
    world.Step(0.016f);
    r.SetEnabled(false);
    g_log.clear();
    world.Step(0.016f);
    EXPECT_TRUE(g_log.empty());
    r.SetEnabled(true);
    world.Step(0.016f);
    // Enabling again repeats neither Awake nor Start.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:enable", "a:update", "a:late"}));
}

TEST_F(LifecycleTest, HierarchyPathsSiblingsAndLookups) {
    auto& canvas = GameObject::Create("Canvas");
    auto& panel = GameObject::Create("Panel", &canvas);
    auto& title = GameObject::Create("TitleText", &panel);
    auto& other = GameObject::Create("Other", &panel);
    title.AddComponent<Idle>();
    EXPECT_EQ(canvas.FindChild("Panel/TitleText"), &title);
    EXPECT_EQ(canvas.FindChild("Panel/Missing"), nullptr);
    EXPECT_EQ(title.Path(), "Canvas/Panel/TitleText");
    EXPECT_EQ(GameObject::Find("Canvas/Panel/TitleText"), &title);
    EXPECT_EQ(GameObject::FindObjectOfType<Idle>(), title.GetComponent<Idle>());
    // Other moves in front and pushes the title to index 1; the next call puts the title back at
    // 0.
    other.SetAsFirstSibling();
    EXPECT_EQ(title.GetSiblingIndex(), 1);
    title.SetSiblingIndex(0);
    EXPECT_EQ(&panel.GetChild(0), &title);
    // Lookups skip objects hidden by an inactive parent, unless the search asks for inactive ones
    // too.
    panel.SetActive(false);
    EXPECT_EQ(GameObject::Find("TitleText"), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Idle>(), nullptr);
    EXPECT_NE(GameObject::FindObjectOfType<Idle>(true), nullptr);
    canvas.SetParent(&title);  // a cycle is refused
    EXPECT_EQ(canvas.parent(), nullptr);
}

// A component whose references point inside and outside its tree.
class Linker : public Behaviour {
public:
    // A clone must point this at its own copy of the object, while a reference out of the tree
    // keeps its target.
    engine::Ref<GameObject> inside;
    engine::Ref<GameObject> outside;
    std::vector<engine::Ref<Idle>> list;
};
// Subscribes when it starts, as screens do; its clone must subscribe for itself.
class Listener : public Behaviour {
public:
    // Not owned. It must be set before Start, which uses it without a check, and is carried over
    // to a clone.
    engine::Event<>* source = nullptr;
    int heard = 0;
    engine::Subscription subscription;
    void Start() override {
        subscription = source->Subscribe([this] { ++heard; });
    }
};

TEST_F(LifecycleTest, InstantiateCopiesTreeAndMovesInnerReferencesToClone) {
    auto& outside = GameObject::Create("Outside");
    auto& root = GameObject::Create("Cell");
    auto& label = GameObject::Create("Label", &root);
    auto& idle = label.AddComponent<Idle>();
    auto& link = root.AddComponent<Linker>();
    link.inside = &label;
    link.outside = &outside;
    link.list.push_back(&idle);
    root.transform().SetSizeDelta({300, 40});

    // The new parent is also the target of the outside reference, which shows that being near the
    // clone does not redirect a reference.
    auto& clone = engine::Instantiate(root, &outside);
    auto* cloneLink = clone.GetComponent<Linker>();
    ASSERT_NE(cloneLink, nullptr);
    EXPECT_EQ(cloneLink->inside.get(), clone.FindChild("Label"));
    EXPECT_EQ(cloneLink->outside.get(), &outside);
    EXPECT_EQ(cloneLink->list.at(0).get(), clone.FindChild("Label")->GetComponent<Idle>());
    EXPECT_EQ(clone.transform().sizeDelta(), (engine::Vector2{300, 40}));
    EXPECT_EQ(clone.parent(), &outside);
    EXPECT_EQ(link.inside.get(), &label) << "the original is untouched";
}

TEST_F(LifecycleTest, InstantiateKeepsComponentsThatHoldSubscriptions) {
    engine::Event<> ping;
    auto& root = GameObject::Create("Cell");
    auto& listener = root.AddComponent<Listener>();
    listener.source = &ping;
    // Lets the original subscribe before it is cloned, so the copy is made from a component with a
    // live subscription.
    world.Step(0.016f);

    auto& clone = engine::Instantiate(root);
    // The clone's Start runs here. If the clone shared or repeated the original's subscription,
    // the counts after the ping would not both be 1.
    world.Step(0.016f);
    auto* cloneListener = clone.GetComponent<Listener>();
    ASSERT_NE(cloneListener, nullptr) << "a component holding a subscription is cloned too";
    ping();
    EXPECT_EQ(listener.heard, 1);
    EXPECT_EQ(cloneListener->heard, 1) << "the clone heard once, through its own subscription";
    engine::Destroy(clone);
    world.Step(0.016f);
    ping();
    EXPECT_EQ(listener.heard, 2) << "the clone's release left the original's subscription alone";
}

// The new scene is made active first so that both objects are created in it. Marking one as kept
// moves it to the kept scene, out of reach of the unload, which takes effect at once without a
// step.
TEST_F(LifecycleTest, KeptObjectsSurviveSceneUnload) {
    auto& scene = world.CreateScene("Level", 5);
    world.SetActiveScene(scene);
    auto& kept = GameObject::Create("Hub");
    engine::DontDestroyOnLoad(kept);
    auto& temp = GameObject::Create("Temp");
    engine::Ref<GameObject> keptRef(kept), tempRef(temp);
    world.UnloadScene(scene);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(tempRef);
    EXPECT_EQ(kept.scene(), &world.KeptScene());
}

}  // namespace
