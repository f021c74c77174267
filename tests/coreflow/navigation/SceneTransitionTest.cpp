/*
 * Follows a scene switch from the call to its end. SwitchScene records the current scene, the
 * previous one and Data at once; over the next frames a transition overlay runs, the target scene
 * loads and its main screen reports ready, and then the overlay goes and Data is emptied. Tests
 * therefore take an empty Data as the sign that a switch is over. They set the pace through the
 * number of load frames and through a ManualReadyView, which reports only when told to.
 */
#include "core/navigation/NavigationFixture.h"
#include "engine/device/ScratchFolder.h"

#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/PlainScreenView.h"
#include "src/core/navigation/TransitionAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/log/Trace.h"

#include <filesystem>
#include <fstream>

namespace game::testing {
namespace {

// Null when no overlay is alive. Look it up afresh after stepping, since the object is gone once
// the switch has ended.
TransitionAnimation* Overlay() { return engine::GameObject::FindObjectOfType<TransitionAnimation>(); }

TEST_F(NavigationTest, ControllerStartsOnTheIntroSceneAndASwitchRecordsWhereItCameFrom) {
    ASSERT_TRUE(boot);
    EXPECT_EQ(scenes().CurrentScene, SceneType::Video);
    EXPECT_EQ(scenes().PreviousScene, SceneType::None);
    // Data is already filled before the first switch and names the launch scene, while
    // CurrentScene still says Video. That is why the first switch reports Video as the scene it
    // came from.
    ASSERT_TRUE(scenes().Data);
    EXPECT_EQ(scenes().Data->sceneId, SceneType::Launch);

    scenes().SwitchScene(SceneType::HomeScene, KeyValueTable{{SceneController::LOAD_TAB, std::any(2)}});
    // No frame has passed since the call, so scene, origin and payload are recorded synchronously
    // and can be read by whatever loads next.
    EXPECT_EQ(scenes().CurrentScene, SceneType::HomeScene);
    EXPECT_EQ(scenes().PreviousScene, SceneType::Video);
    ASSERT_TRUE(scenes().Data);
    EXPECT_EQ(scenes().Data->sceneId, SceneType::HomeScene);
    EXPECT_EQ(scenes().Data->prevSceneId, SceneType::Video);
    ASSERT_NE(TableValue<int>(scenes().Data->data, SceneController::LOAD_TAB), nullptr);
    EXPECT_EQ(*TableValue<int>(scenes().Data->data, SceneController::LOAD_TAB), 2);

    ASSERT_TRUE(harness.StepUntil([&] { return !scenes().Data; }, 10));
    EXPECT_EQ(harness.TextOf("MainCanvas/HomePanel/TitleText"), "HOME");
    EXPECT_EQ(ui().GetCurrentScreenID(), ScreenId::Home);
    // The transition scene may outlast the emptied Data by a moment, so two more frames pass
    // before it has to be gone.
    harness.StepFrames(2);
    EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(static_cast<int>(SceneType::Transition)), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), static_cast<int>(SceneType::HomeScene));
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(NavigationTest, SwitchBetweenContentScenesReplacesTheMainScreenAndIsTraced) {
    engine::testing::ScratchFolder scratch;
    const std::string trace = scratch.File("trace.jsonl");
    ASSERT_TRUE(engine::Trace::Open(trace));
    // The plain store screen, which asks no server.
    engine::Resources::ReplaceTemplate("Prefabs/Views/StorePanel", PlainScreenBuilder("StorePanel", ScreenId::Store));
    ASSERT_TRUE(SwitchAndWait(SceneType::HomeScene));
    ASSERT_TRUE(SwitchAndWait(SceneType::StoreScene));
    // The trace is closed before it is read, so that its lines are complete in the file.
    engine::Trace::Close();
    EXPECT_EQ(harness.TextOf("MainCanvas/StorePanel/TitleText"), "STORE");
    EXPECT_FALSE(harness.IsActive("MainCanvas/HomePanel"));
    EXPECT_EQ(scenes().PreviousScene, SceneType::HomeScene);

    std::ifstream in(trace);
    std::vector<std::string> scenesTraced;
    for (std::string line; std::getline(in, line);) {
        auto json = nlohmann::json::parse(line);
        // Other records may share the trace, so lines without a scene key are skipped. The
        // transition scene passed through on the way is not expected in the list.
        if (json.contains("scene")) scenesTraced.push_back(json["scene"].get<std::string>());
    }
    EXPECT_EQ(scenesTraced, (std::vector<std::string>{"HomeScene", "StoreScene"}));
}

// The overlay waits for both the 90 % load and the ready report; a screen that never reports
// leaves it looping.
TEST_F(NavigationTest, OverlayClosesOnlyOnceTheMainScreenHasReportedReady) {
    UseRecorderScreen("StorePanel", true);
    scenes().SwitchScene(SceneType::StoreScene);
    ASSERT_TRUE(harness.StepUntil([&] { return MainView<ManualReadyView>() != nullptr; }, 10));
    // Five seconds go far beyond the load, so the missing ready report is all that holds the
    // overlay. IsTransisionComplete is already true here, which shows that this flag alone does
    // not end the transition.
    harness.StepSeconds(5);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->isLoopAnimationStarted);
    EXPECT_TRUE(Overlay()->IsTransisionComplete);
    EXPECT_TRUE(ui().UINatigationController()->IsTransitionRunning());
    EXPECT_TRUE(scenes().Data);

    MainView<ManualReadyView>()->ReportReady();
    ASSERT_TRUE(harness.StepUntil([&] { return !scenes().Data; }, 5));
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(ui().UINatigationController()->IsTransitionRunning());
    // The main screen hears of the end last, after the calls that came with its loading.
    EXPECT_EQ(MainView()->calls.back(), "LoadingAnimationCompleted");
}

// The overlay fades off the new main screen as soon as it is in place, within 0.3 s of the
// switch, while the transition itself still waits for the screen's ready report.
TEST_F(NavigationTest, OverlayLeavesTheNewScreenInSightBeforeItReportsReady) {
    UseRecorderScreen("StorePanel", true);
    scenes().SwitchScene(SceneType::StoreScene);
    ASSERT_TRUE(harness.StepUntil([&] { return Overlay() != nullptr; }, 0.1));
    // The group belongs to the overlay, so it may be read only up to the ready report below, after
    // which the overlay is destroyed.
    const engine::CanvasGroup* group = Overlay()->gameObject().GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Waits for the overlay to become visible first. Without this the check for zero could pass at
    // once, on an overlay that had not yet faded in.
    ASSERT_TRUE(harness.StepUntil([&] { return group->alpha() > 0; }, 1));
    EXPECT_TRUE(harness.StepUntil([&] { return group->alpha() == 0; }, 0.3f));
    ASSERT_NE(MainView<ManualReadyView>(), nullptr);
    // Two more seconds show that a transparent overlay stays alive and the switch stays open:
    // being out of sight and being finished are separate states.
    harness.StepSeconds(2);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_TRUE(ui().UINatigationController()->IsTransitionRunning());
    EXPECT_TRUE(scenes().Data);

    MainView<ManualReadyView>()->ReportReady();
    ASSERT_TRUE(harness.StepUntil([&] { return !scenes().Data; }, 5));
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(MainView()->calls.back(), "LoadingAnimationCompleted");
}

// The loop point comes long before the load is at 90 %: the load then finishes in the frame
// it reaches 90 %, with no frame seeing it there, and the overlay must still close.
TEST_F(NavigationTest, LoadThatFinishesWithoutAFrameAtNinetyPercentStillClosesTheOverlay) {
    engine::SceneManager::SetLoadFrames(180);
    // The longer limit of 20 s leaves room for the 180 load frames on top of the animation.
    ASSERT_TRUE(SwitchAndWait(SceneType::ContestScene, std::nullopt, 20));
    EXPECT_EQ(harness.TextOf("MainCanvas/MultiContestPanel/TitleText"), "CONTESTS");
}

// The opposite extreme of the test above: the load needs no frames and is done before the
// animation reaches its loop point. The switch must still run to its end and not miss a load that
// finished too early.
TEST_F(NavigationTest, ImmediateLoadStillWaitsForTheLoopPoint) {
    engine::SceneManager::SetLoadFrames(0);
    ASSERT_TRUE(SwitchAndWait(SceneType::QuestScene));
    EXPECT_EQ(ui().GetCurrentScreenID(), ScreenId::Quest);
}

// The listener is added after the switch, so it would count only the late report. With no switch
// under way that report has nothing to finish and must not be announced again.
TEST_F(NavigationTest, ReadyReportAfterTheSwitchHasFinishedRaisesNothing) {
    ASSERT_TRUE(SwitchAndWait(SceneType::HomeScene));
    int raised = 0;
    auto listening = scenes().OnSceneLoadingFinished.Subscribe([&](SceneType) { ++raised; });
    NavigationServices::Current().GetSceneHandler()->OnSceneLoaded();
    EXPECT_EQ(raised, 0);
}

TEST_F(NavigationTest, SwitchWithSubScreensOpenDismissesThemBeforeAnythingLoads) {
    UseRecorderScreen("HomePanel", false);
    RegisterSubScreen("First");
    RegisterSubScreen("Second");
    ASSERT_TRUE(SwitchAndWait(SceneType::HomeScene));
    RecorderView* home = MainView();
    ASSERT_NE(home, nullptr);
    ui().CreateSubScreen("Prefabs/Test/First", 0, true);
    ui().CreateSubScreen("Prefabs/Test/Second", 0, true);
    home->calls.clear();

    scenes().SwitchScene(SceneType::StoreScene);
    // Checked without stepping a frame: the stack is emptied inside SwitchScene itself, and the
    // old main screen is told while it still exists. Only the objects need a frame to disappear.
    EXPECT_EQ(ui().GetSubViewCount(), 0);
    EXPECT_EQ(home->calls, (std::vector<std::string>{"OnDismissedSubviews(null)", "OnRemoveLastSubView"}));
    harness.StepFrames(1);
    EXPECT_FALSE(harness.IsActive("MainCanvas/HomePanel/Second"));
}

// The refusal leaves no trace: Data stays empty and PreviousScene remains Video, where an accepted
// switch would have made it HomeScene. Five frames then confirm that no transition scene was
// started.
TEST_F(NavigationTest, SwitchToTheSceneWhoseMainScreenIsShownIsRefused) {
    ASSERT_TRUE(SwitchAndWait(SceneType::HomeScene));
    scenes().SwitchScene(SceneType::HomeScene);
    EXPECT_FALSE(scenes().Data);
    EXPECT_EQ(scenes().CurrentScene, SceneType::HomeScene);
    EXPECT_EQ(scenes().PreviousScene, SceneType::Video);
    harness.StepFrames(5);
    EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(static_cast<int>(SceneType::Transition)), nullptr);
}

// With no main screen here to report ready, the login scene's own screen has to do it, or
// SwitchAndWait would time out.
TEST_F(NavigationTest, LoginSceneHasNoMainScreenButItsOwnScreenEndsTheSwitch) {
    ASSERT_TRUE(SwitchAndWait(SceneType::LoginScene));
    EXPECT_EQ(ui().GetCurrentScreenID(), ScreenId::None);
    EXPECT_EQ(harness.TextOf("MainCanvas/LaunchScreenPanel/TitleText"), "LOG IN");
}

TEST_F(NavigationTest, ReloadWithoutATableLoadsTheActiveSceneAgainWithoutTheTransition) {
    ASSERT_TRUE(SwitchAndWait(SceneType::LoginScene));
    engine::Scene* before = engine::SceneManager::GetSceneByBuildIndex(static_cast<int>(SceneType::LoginScene));
    // The handle is copied because the reload destroys this scene, so before may not be read
    // afterwards. A different handle then proves that the scene was really loaded anew, though its
    // build index is the same.
    const int handle = before->handle();
    scenes().ReloadScene();
    harness.StepFrames(1);
    engine::Scene* after = engine::SceneManager::GetSceneByBuildIndex(static_cast<int>(SceneType::LoginScene));
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->handle(), handle);
    EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(static_cast<int>(SceneType::Transition)), nullptr);
    EXPECT_FALSE(scenes().Data);
    EXPECT_EQ(scenes().CurrentScene, SceneType::LoginScene);
}

// Without the template there is no view that could ever report ready. The switch must end all the
// same, with CurrentView() null, so callers have to allow for a scene without a main screen.
TEST_F(NavigationTest, MissingMainScreenTemplateStillEndsTheSwitch) {
    engine::Resources::UnregisterTemplate("Prefabs/Views/TradeViewPanel");
    ASSERT_TRUE(SwitchAndWait(SceneType::TradeScene));
    EXPECT_EQ(ui().CurrentView(), nullptr);
}

// Pins the link between scenes and main screens, including its numbers.
TEST(SceneTypeTest, ContentScenesMapToTheirMainScreens) {
    struct Case {
        SceneType scene;
        ScreenId id;
        const char* templateName;
    };
    const Case cases[] = {
        {SceneType::HomeScene, ScreenId::Home, "HomePanel"},
        {SceneType::PackwarScene, ScreenId::Packwars, "PackWarViewPanel"},
        {SceneType::CardHunterWorld, ScreenId::CardHunterWorld, "cardHunterView"},
        {SceneType::ContestScene, ScreenId::Contest, "MultiContestPanel"},
        {SceneType::AuctionScene, ScreenId::Auction, "AuctionViewPanel"},
    };
    for (const auto& c : cases) {
        const auto screen = MainScreenOf(c.scene);
        ASSERT_TRUE(screen) << SceneTypeName(c.scene);
        EXPECT_EQ(screen->id, c.id);
        EXPECT_EQ(screen->templateName, c.templateName);
        // For the listed scenes the two enums run in step, four apart. Inserting a value into one
        // of them alone would break this.
        EXPECT_EQ(static_cast<int>(screen->id), static_cast<int>(c.scene) - 4);
    }
    // These scenes have no main screen, so the lookup comes back empty and callers must check it
    // before use.
    for (SceneType scene : {SceneType::None, SceneType::Video, SceneType::Launch, SceneType::Transition,
                            SceneType::LoginScene})
        EXPECT_FALSE(MainScreenOf(scene));
    EXPECT_EQ(static_cast<int>(ScreenId::None), 15);
    EXPECT_EQ(SceneTypeName(SceneType::CardHunterWorld), "CardHunterWorld");
}

}  // namespace
}  // namespace game::testing
