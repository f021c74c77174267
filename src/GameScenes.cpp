// Registers the system's scenes and templates with the engine.
#include "src/core/chrome/ChromeTemplates.h"
#include "src/core/navigation/AlertTemplate.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/PlainScreenView.h"
#include "src/core/navigation/SceneFrame.h"
#include "src/core/navigation/SceneType.h"
#include "src/core/navigation/TransitionScene.h"
#include "src/core/navigation/UIManager.h"

#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

// The intro scene's frame. Until the intro controller of sign-in exists, the scene also sets
// up the navigation frame and the hub's scene switcher, as that controller and the hub's
// start-up will.
void BuildVideoScene(engine::Scene&) {
    engine::TemplateBuilder b;
    auto& canvas = b.Canvas("Canvas");
    auto& intro = b.Image(canvas, "Intro", engine::Color::FromBytes(12, 24, 48), engine::Stretch()).gameObject();
    auto& title = b.Text(intro, "TitleText", "HUDDLE", engine::Centered(800, 200));
    title.SetColor(engine::Color::White());
    title.SetFontSize(96);
    auto& ui = b.Object("UIManager").AddComponent<UIManager>();
    ui.Init();
    ui.SetNavigationalTopCanvas(&canvas);
    NavigationServices::Current().CreateSceneController();
}

void Register(SceneType scene, engine::SceneManager::Builder build) {
    engine::SceneManager::RegisterScene(static_cast<int>(scene), std::string(SceneTypeName(scene)), std::move(build));
}

}  // namespace

void RegisterGameContent() {
    Register(SceneType::Video, BuildVideoScene);
    Register(SceneType::Launch, BuildLaunchScene);
    Register(SceneType::Transition, BuildTransitionScene);
    Register(SceneType::LoginScene, BuildLoginScene);
    for (int scene = static_cast<int>(SceneType::HomeScene); scene < SCENE_COUNT; ++scene)
        Register(static_cast<SceneType>(scene), BuildContentScene);
    RegisterPlainScreenTemplates();
    RegisterAlertTemplates();
    RegisterChromeTemplates();
}

}  // namespace game
