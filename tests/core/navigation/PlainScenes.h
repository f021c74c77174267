#pragma once

#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneFrame.h"
#include "src/core/navigation/SceneType.h"
#include "src/core/navigation/UIManager.h"

#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game::testing {

// An intro scene without the hub: the navigation frame and the scene switcher only, so tests
// of the frame and of the hub can make their own.
inline void BuildPlainIntroScene(engine::Scene&) {
    engine::TemplateBuilder b;
    auto& canvas = b.Canvas("Canvas");
    auto& intro = b.Image(canvas, "Intro", engine::Color::FromBytes(12, 24, 48), engine::Stretch()).gameObject();
    b.Text(intro, "TitleText", "HUDDLE", engine::Centered(800, 200)).SetColor(engine::Color::White());
    auto& ui = b.Object("UIManager").AddComponent<UIManager>();
    ui.Init();
    ui.SetNavigationalTopCanvas(&canvas);
    NavigationServices::Current().CreateSceneController();
}

// The app's scenes with the plain intro and, unless kept, the plain log-in scene.
inline void UsePlainIntroScene(bool plainLogin = true) {
    engine::SceneManager::RegisterScene(static_cast<int>(SceneType::Video), "Video", BuildPlainIntroScene);
    if (plainLogin)
        engine::SceneManager::RegisterScene(static_cast<int>(SceneType::LoginScene), "LoginScene", BuildLoginScene);
}

}  // namespace game::testing
