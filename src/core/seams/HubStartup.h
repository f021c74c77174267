#pragma once

namespace game {

class GameManager;

// What the root hands the hub to start the features' long-lived parts; offered at the root,
// which calls each feature in a fixed order.
class HubStartup {
public:
    // Once, when the first scene makes the hub (the push service object).
    virtual void CreateHubObjects() = 0;
    // Once per run from GameManager::Initialize: what each feature keeps on the hub's object.
    virtual void Initialize(GameManager& hub) = 0;

protected:
    ~HubStartup() = default;
};

}  // namespace game
