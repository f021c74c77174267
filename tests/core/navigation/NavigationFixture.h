#pragma once

#include "core/navigation/PlainScenes.h"
#include "src/core/navigation/BaseView.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace game {
void RegisterGameContent();
}

namespace game::testing {

// A screen that writes down the navigation hooks it hears, in order.
class RecorderView : public BaseView {
public:
    void OnDismissedSubviews(const std::any& data) override {
        calls.push_back(data.has_value() ? "OnDismissedSubviews(data)" : "OnDismissedSubviews(null)");
    }
    void OnRemoveLastSubView() override { calls.push_back("OnRemoveLastSubView"); }
    void OnAddSubView() override { calls.push_back("OnAddSubView"); }
    void OnViewDidReload(const OptionalTable& table) override {
        const std::string* from = TableValue<std::string>(table, "from");
        calls.push_back("OnViewDidReload(" + (from ? *from : std::string("null")) + ")");
    }
    OptionalTable OnViewDidUnload() override {
        calls.push_back("OnViewDidUnload");
        return KeyValueTable{{"from", std::any(gameObject().name())}};
    }
    void LoadingAnimationCompleted() override { calls.push_back("LoadingAnimationCompleted"); }
    bool HoldsBackNavigation() const override { return holdsBack; }
    void OnSubScreenLost() override { calls.push_back("OnSubScreenLost"); }

    std::vector<std::string> calls;
    bool holdsBack = false;
};

// A main screen that reports itself ready only when the test says so.
class ManualReadyView : public RecorderView {
public:
    void ReportReady() {
        if (SceneHandler) SceneHandler->OnSceneLoaded();
    }
};

// The app's scenes and templates on the virtual clock, booted into the intro scene.
class NavigationTest : public ::testing::Test {
protected:
    NavigationTest() {
        RegisterGameContent();
        testing::UsePlainIntroScene();
        engine::SceneManager::SetLoadFrames(2);
        boot = harness.Boot(0);
    }
    ~NavigationTest() override { engine::SceneManager::SetLoadFrames(2); }

    SceneController& scenes() { return *NavigationServices::Current().sceneController(); }
    UIManager& ui() { return *UIManager::Instance(); }

    // Switches and steps until the switch's record is cleared and the transition scene is
    // gone; false when that never happens.
    [[nodiscard]] bool SwitchAndWait(SceneType scene, OptionalTable data = std::nullopt, double seconds = 10) {
        scenes().SwitchScene(scene, std::move(data));
        return harness.StepUntil([&] { return !scenes().Data && !TransitionSceneLoaded(); }, seconds);
    }
    static bool TransitionSceneLoaded() {
        return engine::SceneManager::GetSceneByBuildIndex(static_cast<int>(SceneType::Transition)) != nullptr;
    }

    // Replaces a content scene's main-screen template with a recorder (or a manual-ready one).
    static void UseRecorderScreen(const std::string& templateName, bool manualReady) {
        engine::Resources::ReplaceTemplate("Prefabs/Views/" + templateName,
                                            [templateName, manualReady](engine::TemplateBuilder& b) -> engine::GameObject& {
                                                auto& root = b.Panel(templateName, engine::Stretch());
                                                if (manualReady) root.AddComponent<ManualReadyView>();
                                                else root.AddComponent<ReadyRecorderView>();
                                                return root;
                                            });
    }

    // A sub-screen template named name: a recorder view on a panel.
    static void RegisterSubScreen(const std::string& name) {
        engine::Resources::ReplaceTemplate("Prefabs/Test/" + name, [name](engine::TemplateBuilder& b) -> engine::GameObject& {
            auto& root = b.Panel(name, engine::Stretch());
            root.AddComponent<RecorderView>();
            return root;
        });
    }

    template <typename T = RecorderView>
    T* MainView() {
        return dynamic_cast<T*>(ui().CurrentView());
    }

    // A recorder main screen that reports ready when it starts.
    class ReadyRecorderView : public RecorderView {
    protected:
        void Start() override {
            if (SceneHandler) SceneHandler->OnSceneLoaded();
        }
    };

    // A ready main screen that answers the chrome as the test tells it (the answers a real
    // screen of that kind gives).
    class AnsweringView : public ReadyRecorderView {
    public:
        MenuLeave LeaveForMenu(int subViews) override { return menu ? menu(subViews) : MenuLeave::Switch(); }
        TopBarLeft LeftButtonAnswer(int subViews) override {
            return left ? left(subViews) : TopBarLeft::BackOrSettings(subViews);
        }
        bool KeepsDrawerShut() const override { return drawerShut; }

        std::function<MenuLeave(int)> menu;
        std::function<TopBarLeft(int)> left;
        bool drawerShut = false;
    };
    // The main-screen template templateName with an answering view that configure sets up.
    static void UseAnsweringScreen(const std::string& templateName, std::function<void(AnsweringView&)> configure) {
        engine::Resources::ReplaceTemplate("Prefabs/Views/" + templateName,
                                            [templateName, configure](engine::TemplateBuilder& b) -> engine::GameObject& {
                                                auto& root = b.Panel(templateName, engine::Stretch());
                                                configure(root.AddComponent<AnsweringView>());
                                                return root;
                                            });
    }

    engine::Harness harness;
    bool boot = false;
};

}  // namespace game::testing
