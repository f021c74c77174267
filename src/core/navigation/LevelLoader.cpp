/*
 * Drives a scene switch from inside the transition scene. Start takes a copy of the pending switch
 * and launches LoadAsynchronously, which loads the target additively and watches its progress. The
 * load and the target's ready report each set a flag, and TestEndCondition ends the overlay once
 * both are set. When the overlay has played out, the transition scene is unloaded and the
 * controller's pending switch cleared.
 */
#include "src/core/navigation/LevelLoader.h"

#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/TransitionAnimation.h"

#include "engine/scene/SceneManager.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/log/Trace.h"

#include <cstdio>

namespace game {

namespace {
constexpr float ACTIVATION_PROGRESS = 0.9f;
}

void LevelLoader::Awake() {
    if (SceneController* controller = NavigationServices::Current().sceneController())
        _sceneLoadingFinished = controller->OnSceneLoadingFinished.Subscribe([this](SceneType scene) {
            OnSceneLoadingFinished(scene);
        });
}

void LevelLoader::Start() {
    m_ptrAsyncOperation.reset();
    // A copy, so the target's id is still there for the trace after OnTransitionCompleted has
    // reset the controller's Data.
    if (SceneController* controller = NavigationServices::Current().sceneController()) sceneData = controller->Data;
    if (zarvoAnimator) {
        _loopStarted = zarvoAnimator->OnTransitionLoopStarted.Subscribe([this] { OnTransitionLoopStarted(); });
        _completed = zarvoAnimator->OnTransitionCompleted.Subscribe([this] { OnTransitionCompleted(); });
    }
    engine::StartCoroutine(*this, LoadAsynchronously());
}

engine::Task LevelLoader::LoadAsynchronously() {
    // The load begins a frame after Start, so the overlay may reach its loop before any operation
    // exists.
    co_await engine::NextFrame{};
    if (!sceneData) {
        std::fputs("navigation: the transition scene started with no switch pending\n", stderr);
        co_return;
    }
    m_ptrAsyncOperation = engine::SceneManager::LoadSceneAsync(static_cast<int>(sceneData->sceneId),
                                                               engine::LoadSceneMode::Additive);
    if (!m_ptrAsyncOperation) co_return;
    // Held until the overlay loops; it may have looped already.
    m_ptrAsyncOperation->allowSceneActivation = !zarvoAnimator || zarvoAnimator->isLoopAnimationStarted;
    // Polls once a frame: at 0.89 it waits another frame, at 0.9 it sets the flag and leaves.
    while (!isTriggered) {
        // A load that is done counts as past 90 % even when no frame saw it there.
        if (m_ptrAsyncOperation->isDone || m_ptrAsyncOperation->progress >= ACTIVATION_PROGRESS) {
            isTriggered = true;
            TestEndCondition();
            break;
        }
        co_await engine::NextFrame{};
    }
}

void LevelLoader::OnTransitionLoopStarted() {
    _loopStarted.Release();
    // With no operation yet there is nothing to release; LoadAsynchronously then reads
    // isLoopAnimationStarted and allows the activation itself.
    if (m_ptrAsyncOperation) m_ptrAsyncOperation->allowSceneActivation = true;
    TestEndCondition();
}

void LevelLoader::OnSceneLoadingFinished(SceneType) {
    isNextSceneLoaded = true;
    // The first report is enough, whichever scene it names; later ones no longer arrive here.
    _sceneLoadingFinished.Release();
    TestEndCondition();
}

// Called after each of the events, so they may come in any order and the last one needed triggers
// the end.
void LevelLoader::TestEndCondition() {
    if (isTriggered && isNextSceneLoaded && zarvoAnimator) zarvoAnimator->TriggerEnd();
}

void LevelLoader::OnTransitionCompleted() {
    _completed.Release();
    engine::SceneManager::UnloadSceneAsync(static_cast<int>(SceneType::Transition));
    if (SceneController* controller = NavigationServices::Current().sceneController()) controller->Data.reset();
    if (sceneData) engine::Trace::Record("scene", std::string(SceneTypeName(sceneData->sceneId)));
}

}  // namespace game
