#pragma once

#include "tests/core/routing/RoutingFixture.h"

#include "src/core/navigation/ShowingAlert.h"
#include "src/core/navigation/UIManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Layout.h"

#include <string>

namespace game::testing {

constexpr char SUB_SCREEN[] = "Prefabs/Test/BackSubScreen";

// A launched game on a content scene's main screen, where a test places the objects a row
// looks for and presses back.
class BackKeyTest : public RoutingTest {
public:
    template <typename T>
    T& Place(const std::string& name) {
        return engine::GameObject::Create(name).AddComponent<T>();
    }

protected:
    BackKeyTest() {
        engine::Application::ResetQuit();
        engine::Resources::ReplaceTemplate(SUB_SCREEN, [](engine::TemplateBuilder& b) -> engine::GameObject& {
            return b.Panel("BackSubScreen", engine::Stretch());
        });
        hub->SetGameLaunched(true);
        // The store's start-up lists answer empty: a store whose lists fail offers to ask again.
        AppConfig config = Config();
        config.remoteConfigURLForStoreBrand = "http://test/store-brand";
        AppConfig::SetInstance(config);
        Reply(engine::HttpMethod::Get, "http://test/store-brand/latestBrands?t=0&l=100&dynamic=1", Envelope("{}"));
        Reply(engine::HttpMethod::Get, "http://test/catalogue/v2/coinBundle", Envelope("[]"));
    }
    ~BackKeyTest() override { engine::Application::ResetQuit(); }

    UIManager& ui() { return *UIManager::Instance(); }
    // Switches and waits until the main screen is up and the overlay has gone.
    [[nodiscard]] bool Open(SceneType scene) {
        scenes().SwitchScene(scene);
        return harness.StepUntil(
            [&] {
                return !scenes().Data &&
                       !engine::SceneManager::GetSceneByBuildIndex(static_cast<int>(SceneType::Transition));
            },
            10);
    }
    void OpenSubScreen() { ASSERT_NE(ui().CreateSubScreen(SUB_SCREEN, 0, false), nullptr); }

    // One press, and the frame in which what it destroyed goes.
    void Press() {
        harness.Back();
        harness.StepFrames(1);
    }
    static bool QuitAsked() {
        const auto shown = ShowingAlert();
        return shown && shown->title == "QUIT GAME" && shown->text == "DO YOU WANT TO QUIT THE GAME?" &&
               shown->buttons == std::vector<std::string>{"CANCEL", "OK"};
    }
};

}  // namespace game::testing
