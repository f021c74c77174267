/*
 * Checks scene loading and prefab templates through the static SceneManager and Resources
 * registries. Scenes are registered with small builder functions that create one root each, so
 * finding that root by name tells whether the scene is loaded. Loads are requested first and take
 * effect as the world steps.
 */
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;

class Marker : public engine::Behaviour {
public:
    static inline int awakes = 0;
    engine::Ref<GameObject> title;
    // Noted inside Awake, so a reference filled in later cannot pass for one that was ready in
    // time.
    bool titleSetAtAwake = false;
    void Awake() override {
        ++awakes;
        titleSetAtAwake = static_cast<bool>(title);
    }
};

struct SceneTest : ::testing::Test {
    void SetUp() override {
        // The registry is static and outlives each test's world, so it is emptied both before and
        // after.
        SceneManager::ClearRegistry();
        SceneManager::RegisterScene(0, "First", [](engine::Scene&) { GameObject::Create("FirstRoot"); });
        SceneManager::RegisterScene(1, "Second", [](engine::Scene&) { GameObject::Create("SecondRoot"); });
        Marker::awakes = 0;
    }
    void TearDown() override { SceneManager::ClearRegistry(); }
    engine::World world;
};

TEST_F(SceneTest, HeldActivationStopsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    // Set before the first step, so the load cannot activate the scene ahead of the hold.
    op->allowSceneActivation = false;
    for (int i = 0; i < 10; ++i) world.Step(0.016f);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(GameObject::Find("SecondRoot"), nullptr);
    int completed = 0;
    // The subscription is kept in a variable because letting go of it would remove the handler.
    auto sub = op->completed.Subscribe([&](engine::AsyncOperation&) { ++completed; });
    op->allowSceneActivation = true;
    world.Step(0.016f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(completed, 1);
    EXPECT_NE(GameObject::Find("SecondRoot"), nullptr);
}

// The first scene goes when the second loads, while Hub, moved out of the ordinary scenes, stays
// through both loads.
TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsKeptObjects) {
    auto& hub = GameObject::Create("Hub");
    engine::DontDestroyOnLoad(hub);
    SceneManager::LoadScene(0);
    world.Step(0.016f);
    EXPECT_NE(GameObject::Find("FirstRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    SceneManager::LoadScene(1);
    world.Step(0.016f);
    EXPECT_EQ(GameObject::Find("FirstRoot"), nullptr);
    EXPECT_NE(GameObject::Find("SecondRoot"), nullptr);
    EXPECT_NE(GameObject::Find("Hub"), nullptr);
    SceneManager::UnloadSceneAsync(1);
    world.Step(0.016f);
    EXPECT_EQ(GameObject::Find("SecondRoot"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync(42), nullptr) << "an unknown scene";
}

TEST_F(SceneTest, TemplateFieldsAreFilledBeforeAwakeAndUnknownPathIsNull) {
    engine::Resources::ReplaceTemplate("Prefabs/Test/Panel", [](engine::TemplateBuilder& b) -> GameObject& {
        auto& root = b.Object("Panel");
        auto& marker = root.AddComponent<Marker>();
        // Components on a live object wake inside AddComponent, before this line could run. A
        // template holds Awake back until the whole tree is built and its fields are set.
        marker.title = &b.Object(root, "TitleText");
        return root;
    });
    auto& parent = GameObject::Create("Canvas");
    GameObject* panel = engine::Resources::Instantiate("Prefabs/Test/Panel", &parent);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent(), &parent);
    EXPECT_TRUE(panel->GetComponent<Marker>()->titleSetAtAwake);
    EXPECT_EQ(engine::Resources::Instantiate("Prefabs/Test/Nothing"), nullptr);

    auto request = engine::Resources::LoadAsync("Prefabs/Test/Panel");
    EXPECT_FALSE(request->isDone) << "completes on a later frame";
    world.Step(0.016f);
    EXPECT_TRUE(request->isDone);
    EXPECT_NE(request->asset, nullptr);
    // A missing template is no error for a load: the request finishes as usual, with a null asset.
    auto missing = engine::Resources::LoadAsync("Prefabs/Test/Nothing");
    world.Step(0.016f);
    EXPECT_TRUE(missing->isDone);
    EXPECT_EQ(missing->asset, nullptr);
    // Templates are registered statically, so this one would otherwise stay for later tests.
    engine::Resources::UnregisterTemplate("Prefabs/Test/Panel");
}

}  // namespace
