#pragma once

#include "src/core/navigation/SceneController.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <optional>

namespace game {

class TransitionAnimation;

// The transition scene's loader: loads the switch's target beside the overlay with its
// activation held until the overlay loops, and ends the overlay once the target is at 90 %
// and its main screen has reported ready.
class LevelLoader : public engine::Behaviour {
public:
    engine::Ref<TransitionAnimation> zarvoAnimator;  // set by the scene
    std::shared_ptr<engine::AsyncOperation> m_ptrAsyncOperation;
    std::optional<SceneController::SceneData> sceneData;
    bool isTriggered = false;
    bool isNextSceneLoaded = false;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Task LoadAsynchronously();
    void OnTransitionLoopStarted();
    void OnSceneLoadingFinished(SceneType scene);
    void OnTransitionCompleted();
    // Both the 90 % load and the ready report have come: the overlay closes.
    void TestEndCondition();

    engine::Subscription _sceneLoadingFinished;
    engine::Subscription _loopStarted;
    engine::Subscription _completed;
};

}  // namespace game
