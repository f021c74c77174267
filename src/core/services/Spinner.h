#pragma once

#include "src/core/navigation/LoadingSpinner.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// The app's one loading spinner, a copy of the spinner template over a parent until stopped.
// One per world; it shows only while the hub runs (the hub switches it on and off).
class Spinner {
public:
    static constexpr const char* TEMPLATE = "Prefabs/Common/Loading_new_Animation";

    explicit Spinner(engine::World& world);
    static Spinner& Current();

    void Start(engine::GameObject& parent);
    // Over the current scene's top canvas; nothing when there is none.
    void StartOnTop();
    // Over the pop-up parent (the alert canvas, else the top canvas).
    void StartOnPopUps();
    void Stop();
    // Stops the spinner shown now after seconds, unless it went before.
    void StopAfter(float seconds);
    bool IsRunning() const { return _spinner.IsRunning(); }
    // The spinner shown now; null when none.
    engine::GameObject* Shown() const { return _spinner.Current(); }

    void SetEnabled(bool enabled);

private:
    LoadingSpinner _spinner;
    bool _enabled = false;
};

}  // namespace game
