/*
 * Steps a real home scene frame by frame and checks how changes made through the hub and its data
 * show up on the bar and the menu. The tests that need a bar first call OnHome, which switches
 * scene; the others run against the hub alone. Animated results are waited for by stepping the
 * harness, while load answers arrive through the MainThreadQueue and show only after a drain. That
 * queue and the persistent folder are app-wide state, so the fixture sets or clears them around
 * each test.
 */
#include "core/chrome/ChromeFixture.h"

#include "src/core/mediacache/HubCollectionCache.h"
#include "src/base/MainThreadQueue.h"
#include "src/store/vip/VIPManager.h"

#include "engine/device/DeviceFolders.h"
#include "engine/device/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

const engine::Color HUB_CHROME_GREEN = engine::Color::FromBytes(0, 255, 0);

// The hub's services that reach the scene's top bar and bottom menu, and its album loads.
class HubChromeTest : public ChromeTest {
protected:
    // The persistent folder moves into the scratch folder before the test body runs, so the cached
    // trees written below never touch a real data folder.
    HubChromeTest() { engine::DeviceFolders::SetPersistent(folder.File("data")); }
    ~HubChromeTest() override {
        // The queue is static and outlives the fixture. Callbacks left in it could capture locals
        // of a finished test, so they are dropped here.
        MainThreadQueue::Clear();
        engine::DeviceFolders::SetPersistent("");
    }
    void OnHome() {
        UseReadyScreens({"HomePanel"});
        ASSERT_TRUE(SwitchAndWait(SceneType::HomeScene));
        ASSERT_NE(Bar(), nullptr);
    }
    // Steps until the bar's coin count has ended; false when it never did.
    [[nodiscard]] bool CountEnded(int& completions, int expected) {
        // The limit is 3 seconds of stepped time. The comparison is >= so that a count that ended
        // early still satisfies the wait.
        return harness.StepUntil([&] { return completions >= expected; }, 3);
    }

    engine::testing::ScratchFolder folder;
};

TEST_F(HubChromeTest, ACoinChangeOfTheUserStateIsCountedOnTheBar) {
    OnHome();
    TopPanel* bar = Bar();
    int completions = 0;
    engine::Subscription counted = bar->OnCoinsCountCompleted.Subscribe([&completions] { ++completions; });
    const struct {
        const char* name;
        int value;
        bool deduction;
    } cases[] = {{"a gain", 40, false}, {"a deduction", -250, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = user().score.coins;
        data().AddLocalUserScore(CommonRewardType::Coins, c.value, "Store", c.deduction);
        // Right after the call the bar still holds the old total and only the pending change; the
        // text moves once the count has run.
        EXPECT_EQ(bar->coinsTotalCount, before);
        EXPECT_EQ(bar->coinsToAdd, c.value);
        EXPECT_EQ(bar->isCoinsDeduction, c.deduction);
        // The counter is shared by both cases, so the target is relative: 1 for the gain, then 2
        // for the deduction.
        const int expected = completions + 1;
        ASSERT_TRUE(CountEnded(completions, expected)) << "the Daily_Start clip starts the count";
        // The value carries its own sign, so the deduction is before + (-250); the flag does not
        // negate it again.
        EXPECT_EQ(bar->coinsText->text(), std::to_string(before + c.value));
    }
}

TEST_F(HubChromeTest, ALevelUpPlaysOnTheBarAndColoursItsFourLevelImages) {
    OnHome();
    TopPanel* bar = Bar();
    const engine::Color xpBar = bar->levelImage->color();
    hub->StartLevelUp(HUB_CHROME_GREEN);
    harness.StepFrames(1);
    EXPECT_TRUE(bar->animator->IsInState(TopPanel::LEVEL_UP_TRIGGER));
    EXPECT_EQ(bar->level_UpCircle->color(), HUB_CHROME_GREEN);
    EXPECT_EQ(bar->levelFillGlow->color(), HUB_CHROME_GREEN);
    EXPECT_EQ(bar->levelMaskImage->color(), HUB_CHROME_GREEN);
    EXPECT_EQ(bar->levelProgressBar->color(), HUB_CHROME_GREEN);
    EXPECT_EQ(bar->levelImage->color(), xpBar) << "the XP bar keeps its own colour";
}

TEST_F(HubChromeTest, GainedXPMoveTheBarAndALevelFillShowsTheNewLevel) {
    OnHome();
    TopPanel* bar = Bar();
    data().levelDetails = std::vector<LevelsDetail>{
        {0, 100, 1, "#FF0000"}, {100, 200, 2, "#00FF00"}, {200, 300, 3, "#0000FF"}, {300, 400, 4, "#FFFF00"}};
    // Index 2 is level 3, the range 200 to 300, against which the bar's fill is measured.
    data().nextLevelDetails = (*data().levelDetails)[2];
    auto& xp = bar->levelImage->transform();
    // Starting from an empty bar proves that the 0.75 below comes from the move: (275 - 200) /
    // (300 - 200).
    xp.SetLocalScale({0, 1, 1});
    data().AddLocalUserScore(CommonRewardType::XP, 25, "Quest", false);  // 275 of 200..300
    harness.StepSeconds(2.1);
    EXPECT_FLOAT_EQ(xp.localScale().x, 0.75f);

    user().score.level = 4;
    // The flag marks a level change that is still to be shown. SetLevelFill uses it up, picks the
    // row whose level_number is the user's level and writes the number with two digits, so 4 reads
    // "04".
    data().isLevelUpdated = true;
    hub->SetLevelFill();
    EXPECT_EQ(data().nextLevelDetails.level_number, 4);
    EXPECT_FALSE(data().isLevelUpdated);
    EXPECT_EQ(bar->levelNumber->text(), "04");
}

TEST_F(HubChromeTest, StartingVIPGivesTheBottomMenuItsVIPIcons) {
    OnHome();
    auto& vip = hub->gameObject().AddComponent<VIPManager>();
    vip.StartVIP(RemainingTime{0, 1, 0, 0}, false);
    BottomMenuView* menu = Menu();
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < BottomMenuView::TAB_COUNT; ++i)
        EXPECT_EQ(menu->menuActiveIcons[i]->sprite(), menu->vipMenuIcons[i]) << i;
}

TEST_F(HubChromeTest, WithoutATopBarTheForwardsDoNothing) {
    // OnHome is left out on purpose: no scene with a bar is up. The calls below have no result to
    // compare, so the test passes when they return normally and two frames run.
    ASSERT_EQ(Bar(), nullptr);
    hub->StartCoinsAnimation(10, 100, false);
    hub->SetXPMove();
    hub->StartLevelUp(HUB_CHROME_GREEN);
    hub->SetLevelFill();
    hub->gameObject().AddComponent<VIPManager>().StartVIP(RemainingTime{0, 1, 0, 0}, false);
    harness.StepFrames(2);
}

TEST_F(HubChromeTest, AFailedTreeLoadCallsBackOnceAfterTheQueue) {
    const std::string file = HubCollectionCache::CollectionFolder() + "/all";
    const struct {
        const char* name;
        bool cached;
    } cases[] = {{"nothing cached", false}, {"a cached tree that does not read", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.cached) {
            // The second case puts a file where the cache looks, but its empty object is not a
            // usable tree. The load must then fail as if nothing were cached, and the file must be
            // gone afterwards.
            std::filesystem::create_directories(HubCollectionCache::CollectionFolder());
            std::ofstream(file) << "{}";
        }
        int first = 0;
        int second = 0;
        hub->GetCollection("all", [&first] { ++first; });
        hub->GetCollection("all", [&second] { ++second; });
        // A caller without a callback is accepted too, and must not disturb the answers of the
        // other two.
        hub->GetCollection("all", nullptr);
        EXPECT_EQ(first + second, 0) << "the answer waits for the main-thread queue";
        // The first drain runs what the calls queued, the frames let the requests end, and the
        // second drain delivers what was queued meanwhile.
        MainThreadQueue::Drain();
        harness.StepFrames(2);
        MainThreadQueue::Drain();
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 1);
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_TRUE(hub->CollectionCache()->allCollections.empty());
    }
}

TEST_F(HubChromeTest, AFailedAlbumLoadAnswersFalseOnce) {
    std::vector<bool> answers;
    hub->GetAlbum([&answers](bool ok) { answers.push_back(ok); });
    hub->GetAlbum(nullptr);
    EXPECT_TRUE(answers.empty());
    MainThreadQueue::Drain();
    // A second drain also runs anything the first one queued, so a repeated answer would show up
    // as a second entry.
    MainThreadQueue::Drain();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(hub->CollectionCache()->albums.empty());
}

}  // namespace
}  // namespace game::testing
