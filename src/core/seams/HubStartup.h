#pragma once

namespace game {

}  // namespace game

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// What the root hands the hub to start the features' long-lived parts; offered at the root,
// which calls each feature in a fixed order.
class HubStartup {
public:
    // Once, when the first scene makes the hub (the push service object).
    virtual void CreateHubObjects() = 0;
    // Once per run from the hub's start: what each feature keeps on the hub's object.
    virtual void Initialize(engine::GameObject& hubObject) = 0;

protected:
    ~HubStartup() = default;
};

}  // namespace game
