/*
 * Records where the app is going and then loads the transition scene, never the target directly.
 * The target, the scene left behind and the table wait in Data for the code that finishes the
 * switch.
 */
#include "src/core/navigation/SceneController.h"

#include "src/core/navigation/ScreenId.h"
#include "src/core/navigation/UIManager.h"

#include "engine/scene/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/log/Trace.h"

#include <cstdio>

namespace game {

SceneController::SceneController(SceneType currentScene)
    : CurrentScene(currentScene), Data(SceneData{SceneType::Launch, SceneType::None, std::nullopt}) {}

SceneController::~SceneController() { OnSceneLoadingFinished.Clear(); }

void SceneController::SwitchScene(SceneType sceneId, OptionalTable data) {
    UIManager* ui = UIManager::Instance();
    // Compares main screens, not CurrentScene, so a target that has no main screen is never
    // refused here.
    if (const auto screen = MainScreenOf(sceneId); screen && ui && ui->GetCurrentScreenID() == screen->id) {
        engine::Log::Info("navigation", std::string(SceneTypeName(sceneId)) + " is already on screen; no switch");
        return;
    }
    // Must come before CurrentScene is overwritten, as Data takes its prevSceneId from here.
    PreviousScene = CurrentScene;
    CurrentScene = sceneId;
    Data = SceneData{sceneId, PreviousScene, std::move(data)};
    // After the switch is recorded: the screen being left can tell that it goes.
    if (ui) ui->DismissAllSubviews({});
    engine::Trace::Record("switch", std::string(SceneTypeName(sceneId)));
    engine::SceneManager::LoadSceneAsync(static_cast<int>(SceneType::Transition), engine::LoadSceneMode::Single);
}

void SceneController::ReloadScene(OptionalTable data) {
    const engine::Scene& active = engine::SceneManager::GetActiveScene();
    if (data) {
        SwitchScene(static_cast<SceneType>(active.buildIndex()), std::move(data));
        return;
    }
    // CurrentScene and PreviousScene stay as they are, since the app doesn't move to another
    // scene.
    engine::SceneManager::LoadScene(active.name());
}

void SceneController::DispatchSceneLoadingFinished(SceneType scn) {
    if (OnSceneLoadingFinished.HasListeners()) OnSceneLoadingFinished.Raise(scn);
}

}  // namespace game
