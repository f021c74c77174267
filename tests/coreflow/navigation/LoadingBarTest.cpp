/*
 * Checks a loading bar at two levels: BarTest steps a lone LoadingBar by hand in its own World,
 * and LaunchTest loads the launch scene with its services replaced. In both, a stage or an
 * increment sets the target m_Value at once, and TransitoryValue, the value shown, follows it
 * frame by frame. The launch tests then check when the full bar calls StartGame. They share one
 * LaunchDownloadProgress with the scene through NavigationServices, so it has to be in place
 * before Launch() runs.
 */
#include "core/navigation/NavigationFixture.h"
#include "engine/device/ScratchFolder.h"

#include "src/base/AppConfig.h"
#include "src/core/navigation/LoadingBar.h"
#include "src/core/navigation/LoadingView.h"

#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"

#include <filesystem>
#include <fstream>

namespace game::testing {
namespace {

using Stage = GameLoadingBarType;

class BarTest : public ::testing::Test {
protected:
    BarTest() : bar(engine::GameObject::Create("Bar").AddComponent<LoadingBar>()) {
        bar.barFill = &engine::GameObject::Create("Fill", &bar.gameObject()).AddComponent<engine::Image>();
        world.Step(FRAME);
    }
    // Rounds to the nearest whole number of frames, since a float quotient can land just below one
    // and truncation would then drop a frame. 0.5 s gives 5 steps and 1 s gives 10.
    void StepSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5f); ++i) world.Step(FRAME);
    }
    // Puts target and shown value on the same number, so the bar counts as at rest. An increment
    // is dropped while the two differ.
    void SettleAt(float fill) {
        bar.m_Value = fill;
        bar.TransitoryValue = fill;
    }

    static constexpr float FRAME = 0.1f;
    // Members are initialised in declaration order, so the world has to stand before bar, whose
    // initialiser already creates a game object.
    engine::World world;
    LoadingBar& bar;
};

TEST_F(BarTest, ValueRoundsHalvesToTheEvenNeighbour) {
    // 0.125 and 0.375 are exact in binary, so they give true halves: 12.5 goes down to 12 and 37.5
    // goes up to 38, the even neighbour each time.
    const std::pair<float, int> cases[] = {{0.125f, 12}, {0.375f, 38}, {0.3f, 30}, {0.79f, 79}, {1, 100}, {0, 0}};
    for (const auto& [fill, percent] : cases) {
        bar.m_Value = fill;
        EXPECT_EQ(bar.Value(), percent) << fill;
    }
    // Percentages beyond the range are clamped: 140 ends at 1 and -5 at 0.
    bar.SetValue(140);
    EXPECT_EQ(bar.m_Value, 1);
    bar.SetFillerSizeAsPercentage(-5);
    EXPECT_EQ(bar.m_Value, 0);
}

TEST_F(BarTest, StagesSetTheirPercentAndSpeed) {
    struct Case {
        Stage stage;
        int percent;
        // A quarter of 0.75 is 0.1875, which two of the stages leave behind; the others end at
        // 0.75.
        float speedAfter;  // from the default speed
    };
    const Case cases[] = {
        {Stage::AnalyticsInitilized, 5, 0.75f},   {Stage::LaunchStarted, 30, 0.1875f},
        {Stage::UserDetailsRefreshed, 79, 0.1875f}, {Stage::LOGOImagesDownloaded, 80, 0.75f},
        {Stage::BannerImagesDownloaded, 90, 0.75f}, {Stage::FirstLaunchAPICalls, 100, 0.75f},
        {Stage::Finished, 100, 0.75f},
    };
    for (const auto& c : cases) {
        bar.progressSpeed = bar.defaultProgressSpeed;
        // These two stages start from a crawl, so finding 0.75 afterwards proves that they set the
        // speed and don't merely leave it alone.
        if (c.stage == Stage::LOGOImagesDownloaded || c.stage == Stage::FirstLaunchAPICalls) bar.progressSpeed = 0.01f;
        bar.UpdateProgressBar(c.stage);
        EXPECT_EQ(bar.Value(), c.percent) << static_cast<int>(c.stage);
        EXPECT_FLOAT_EQ(bar.progressSpeed, c.speedAfter) << static_cast<int>(c.stage);
        EXPECT_EQ(LoadingBar::ProgressRange(c.stage), c.percent);
    }
    // The casts pass 9 and -1 in place of a named stage; both give 100, the same percent as
    // Finished.
    EXPECT_EQ(LoadingBar::ProgressRange(static_cast<Stage>(9)), 100);
    EXPECT_EQ(LoadingBar::ProgressRange(static_cast<Stage>(-1)), 100);
}

// The bar compares its present value with the next stage's percent before it adds: 76 is below 79,
// so the 5 goes in whole and the target becomes 81, with no clamp at 79.
TEST_F(BarTest, IncrementAtRestMayPassTheNextStage) {
    bar.loadingBarType = Stage::LaunchStarted;
    SettleAt(0.76f);
    bar.UpdateProgressBar(5);
    EXPECT_EQ(bar.Value(), 81);
    EXPECT_FLOAT_EQ(bar.progressSpeed, 0.75f / 18);
}

// Two separate reasons to ignore an increment: the shown 0.4 has not reached the target 0.5, and a
// settled 79 is already at the next stage's percent.
TEST_F(BarTest, IncrementIsDroppedWhileTheBarMovesOrAtTheNextStage) {
    bar.loadingBarType = Stage::LaunchStarted;
    bar.m_Value = 0.5f;
    bar.TransitoryValue = 0.4f;  // still climbing
    bar.UpdateProgressBar(5);
    EXPECT_EQ(bar.Value(), 50);

    SettleAt(0.79f);  // the next stage's percent is not above the value
    bar.UpdateProgressBar(5);
    EXPECT_EQ(bar.Value(), 79);
}

// At 0.75 per second, half a second shows 0.375. A further second would give 1.125, but the climb
// stops at the target 0.75. A lower target is taken over within one frame.
TEST_F(BarTest, ShownValueClimbsAtItsSpeedAndDropsAtOnce) {
    bar.m_Value = 0.75f;
    StepSeconds(0.5f);
    EXPECT_NEAR(bar.TransitoryValue, 0.375f, 1e-4);
    EXPECT_NEAR(bar.barFill->fillAmount(), 0.375f, 1e-4);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(bar.TransitoryValue, 0.75f);
    bar.m_Value = 0.2f;
    world.Step(FRAME);
    EXPECT_FLOAT_EQ(bar.TransitoryValue, 0.2f);
}

// Raising the event does not clear triggerOnComplete, so two frames at full give two calls. A
// listener that must act once has to see to that itself.
TEST_F(BarTest, CompleteIsRaisedEveryFrameWhileFullAndOnlyWhenAsked) {
    int completes = 0;
    auto sub = bar.OnComplete.Subscribe([&] { ++completes; });
    SettleAt(1);
    world.Step(FRAME);
    EXPECT_EQ(completes, 0);
    bar.triggerOnComplete = true;
    world.Step(FRAME);
    world.Step(FRAME);
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(bar.isDone());
}

// The launch scene with the hub's services stood in by the test.
class LaunchTest : public NavigationTest {
protected:
    // The services must be replaced before Launch(), as the scene uses them while it starts. The
    // user details request is not answered here: its callback is stored, so that a test decides
    // when the answer arrives.
    void SetUp() override {
        ASSERT_TRUE(boot);
        auto& services = NavigationServices::Current();
        services.timestamps = progress;
        services.StartGame = [this] { ++starts; };
        services.GetUpdatedUserDetails = [this](std::function<void()> done) { userDetailsDone = std::move(done); };
    }
    // The service lambdas capture this and are reached through Current(), so they are cleared
    // before the fixture dies. remove_all does no harm when a test never created the folder.
    void TearDown() override {
        auto& services = NavigationServices::Current();
        services.timestamps = nullptr;
        services.StartGame = nullptr;
        services.GetUpdatedUserDetails = nullptr;
        AppConfig::SetInstance(std::nullopt);
        engine::DeviceFolders::SetPersistent("");
        std::filesystem::remove_all(folder);
    }
    // The folder and the config are set first because the token path is asked of the installed
    // config. The temporary stream closes at the end of its statement, so the file is complete
    // before the launch looks for it.
    void WithTokenFile() {
        std::filesystem::create_directories(folder);
        AppConfig config;
        config.TOKEN_DATA_PATH = "/token.dat";
        engine::DeviceFolders::SetPersistent(folder.string());
        AppConfig::SetInstance(config);
        std::ofstream(AppConfig::Instance()->TokenPath()) << "x";
    }
    // False means that the load took over 5 s or that no bar was found. Tests assert on the result
    // because they dereference bar next.
    bool Launch() {
        auto op = engine::SceneManager::LoadSceneAsync(static_cast<int>(SceneType::Launch));
        if (!harness.StepUntil([&] { return op->isDone; }, 5)) return false;
        harness.StepFrames(1);
        bar = engine::GameObject::FindObjectOfType<LoadingBar>();
        return bar != nullptr;
    }

    std::shared_ptr<LaunchDownloadProgress> progress = std::make_shared<LaunchDownloadProgress>();
    engine::testing::ScratchFolder scratch;
    std::filesystem::path folder = scratch.path() / "launch";
    std::function<void()> userDetailsDone;
    LoadingBar* bar = nullptr;
    int starts = 0;
};

TEST_F(LaunchTest, DownloadsAlreadyDoneFillTheBarFromEmptyAndStartTheGameOnce) {
    progress->IsLaunchDownloadFinished = true;
    ASSERT_TRUE(Launch());
    EXPECT_EQ(bar->Value(), 100);
    EXPECT_EQ(bar->loadingBarType, GameLoadingBarType::FirstLaunchAPICalls);
    EXPECT_EQ(scenes().CurrentScene, SceneType::Video);  // entered by a direct load
    // From empty to full takes 1 / 0.75, about 1.33 s, so the game has not started after 1.2 s and
    // has after 1.4 s.
    harness.StepSeconds(1.2);
    EXPECT_EQ(starts, 0);
    harness.StepSeconds(0.2);
    EXPECT_EQ(starts, 1);
    harness.StepSeconds(1);
    EXPECT_EQ(starts, 1);
}

TEST_F(LaunchTest, FullBarLeadsToTheFirstSwitchWhichStartsFromTheIntroScene) {
    NavigationServices::Current().StartGame = [this] {
        ++starts;
        scenes().SwitchScene(SceneType::LoginScene);
    };
    progress->IsLaunchDownloadFinished = true;
    ASSERT_TRUE(Launch());
    // Data becomes empty when a switch has ended, so this waits for the start and for the whole
    // switch that it set off.
    ASSERT_TRUE(harness.StepUntil([&] { return starts == 1 && !scenes().Data; }, 10));
    EXPECT_EQ(scenes().CurrentScene, SceneType::LoginScene);
    EXPECT_EQ(scenes().PreviousScene, SceneType::Video);
    EXPECT_EQ(harness.TextOf("MainCanvas/LaunchScreenPanel/TitleText"), "LOG IN");
    EXPECT_EQ(starts, 1);
}

TEST_F(LaunchTest, WithoutTokenTheBarWaitsAtThirtyPercentForTheDownloads) {
    ASSERT_TRUE(Launch());
    EXPECT_EQ(bar->Value(), 30);
    EXPECT_FLOAT_EQ(bar->progressSpeed, 0.1875f);
    // 0.3 at 0.1875 per second takes 1.6 s. The bar has to be at rest before the next line, or the
    // increment of 5 would be dropped.
    harness.StepSeconds(2);
    EXPECT_FLOAT_EQ(bar->TransitoryValue, 0.3f);
    progress->OnSingleLaunchAPIFinished.Raise(5);
    EXPECT_EQ(bar->Value(), 35);
    progress->OnLaunchDownloadsFinished.Raise();
    EXPECT_EQ(bar->Value(), 100);
    EXPECT_FALSE(progress->OnSingleLaunchAPIFinished.HasListeners());
    EXPECT_FALSE(userDetailsDone);
    EXPECT_TRUE(harness.StepUntil([&] { return starts == 1; }, 5));
}

TEST_F(LaunchTest, LateUserDetailsDropTheTargetAndReturnToFullWithoutASecondStart) {
    WithTokenFile();
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(userDetailsDone);
    progress->IsLaunchDownloadFinished = true;
    progress->OnLaunchDownloadsFinished.Raise();
    ASSERT_TRUE(harness.StepUntil([&] { return starts == 1; }, 5));

    // The answer comes after the downloads were flagged as finished, so the bar ends at 100 again
    // and not at 79 as in the next test, and the game is not started a second time.
    userDetailsDone();
    EXPECT_EQ(bar->Value(), 100);
    EXPECT_EQ(bar->loadingBarType, GameLoadingBarType::FirstLaunchAPICalls);
    harness.StepSeconds(1);
    EXPECT_EQ(starts, 1);
}

TEST_F(LaunchTest, UserDetailsFirstMoveTheBarToSeventyNine) {
    WithTokenFile();
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(userDetailsDone);
    userDetailsDone();
    EXPECT_EQ(bar->Value(), 79);
    // The slowdown multiplies the current speed: the launch stage has already cut it to a quarter,
    // and the user details stage cuts that to a quarter again, about 0.047.
    EXPECT_FLOAT_EQ(bar->progressSpeed, 0.75f * 0.25f * 0.25f);
    EXPECT_EQ(starts, 0);
}

}  // namespace
}  // namespace game::testing
