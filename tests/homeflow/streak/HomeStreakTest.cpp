/*
 * Plays the home screen's daily streak against scripted HTTP replies. StartAtHome feeds in the
 * list of days, an enabled and unclaimed day opens a pop-up, and tapping that pop-up's close
 * button sends the claim. The first two tests then compare coins, the stored day and the pack
 * reveal after a granted and a refused claim. The last one fills a single strip cell directly to
 * check how the number of rewards changes its look.
 */
#include "home/HomeMiddleSectionFixture.h"

#include "src/home/streak/StreakRewardCell.h"
#include "src/home/streak/StreakRewardPopUpView.h"
#include "src/store/reveal/StorePackAnimationHandler.h"

#include <string>

namespace game::testing {
namespace {

// The 1 in the path matches the order of the open day in DAYS.
constexpr char HOME_STREAK_CLAIM_URL[] = "http://test/streaks/1/claim";

// Day 1 is open with 50 coins and a pack; day 2 is not reached.
constexpr char DAYS[] = R"([
    {"name":"DAY 2","order":2,"enabled":false,"claimed":false,"rewards":[{"type":"coins","count":100}]},
    {"name":"DAY 1","order":1,"enabled":true,"claimed":false,
     "rewards":[{"type":"coins","count":50},{"type":"packs","count":1}]}])";

// Two cards in one pack, so the reveal has to end up with a list of exactly two, ONE first.
constexpr char PACK_CLAIM[] = R"({"pack":[{"pack_info":{"_id":"sp1","pack_name":"STREAK PACK"},
    "cards":[{"card_id":"c1","card_name":"ONE"},{"card_id":"c2","card_name":"TWO"}]}],"status":1})";

class HomeStreakTest : public HomeMiddleSectionTest {
protected:
    // Null while no pop-up exists; the tests use that both to wait for it and to check that it has
    // gone.
    static StreakRewardPopUpView* PopUp() { return engine::GameObject::FindObjectOfType<StreakRewardPopUpView>(); }
};

TEST_F(HomeStreakTest, TheOpenDayPopsUpAndItsClaimAddsTheCoinsAndRevealsThePack) {
    StartAtHome(Status(100), DAYS);
    ASSERT_TRUE(harness.StepUntil([] { return PopUp() != nullptr; }, 5));
    // The strip in order: day 1 reached and marked, day 2 locked.
    const auto& cells = Section()->dailyStreaksList;
    // DAYS lists day 2 first, so a "1" in cells[0] shows that the strip goes by order and not by
    // position in the reply.
    EXPECT_EQ(cells[0]->dailyText->text(), "1");
    EXPECT_TRUE(cells[0]->tickObject->activeSelf());
    EXPECT_FALSE(cells[0]->inActiveObject->activeSelf());
    EXPECT_EQ(cells[0]->rewardIconText[0]->text(), "50");
    EXPECT_EQ(cells[0]->rewardIconText[1]->text(), "1");
    EXPECT_EQ(cells[1]->dailyText->text(), "2");
    EXPECT_TRUE(cells[1]->inActiveObject->activeSelf());
    EXPECT_FALSE(cells[1]->rewardIcons[1]->gameObject().parent()->activeSelf());  // one reward: one slot

    // The reply is in place before the tap, because closing the pop-up is what sends the claim.
    Reply(engine::HttpMethod::Get, HOME_STREAK_CLAIM_URL, Envelope(PACK_CLAIM));
    ASSERT_TRUE(harness.Tap("TopCanvas/StreakRewardPopUp/Panel/CloseButton"));
    ASSERT_TRUE(harness.StepUntil([] { return engine::GameObject::FindObjectOfType<StorePackAnimationHandler>(); }, 5));
    EXPECT_EQ(Count(engine::HttpMethod::Get, HOME_STREAK_CLAIM_URL), 1);
    EXPECT_EQ(PopUp(), nullptr);
    // 300 coins before the claim, the amount the refused claim leaves, plus the 50 of day 1.
    EXPECT_EQ(UserCoins(), 350);
    EXPECT_EQ(hub->Data()->userDataModel->score.cards, 44);
    auto* reveal = engine::GameObject::FindObjectOfType<StorePackAnimationHandler>();
    ASSERT_EQ(reveal->cardsList.size(), 2u);
    EXPECT_EQ(reveal->cardsList[0].card_name, "ONE");
    ASSERT_TRUE(HomeMiddleSectionView::DayOf(1));
    EXPECT_TRUE(HomeMiddleSectionView::DayOf(1)->claimed);
}

TEST_F(HomeStreakTest, ARefusedClaimOffersTheDayAgain) {
    StartAtHome(Status(100), DAYS);
    ASSERT_TRUE(harness.StepUntil([] { return PopUp() != nullptr; }, 5));
    Reply(engine::HttpMethod::Get, HOME_STREAK_CLAIM_URL, Envelope("null", 400));
    ASSERT_TRUE(harness.Tap("TopCanvas/StreakRewardPopUp/Panel/CloseButton"));
    // Nothing new is expected to appear, so there is no condition to wait for; a fixed second
    // gives the refusal time to be handled.
    harness.StepSeconds(1);
    ASSERT_TRUE(HomeMiddleSectionView::DayOf(1));
    EXPECT_TRUE(HomeMiddleSectionView::DayOf(1)->enabled);
    EXPECT_FALSE(HomeMiddleSectionView::DayOf(1)->claimed);
    EXPECT_EQ(UserCoins(), 300);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<StorePackAnimationHandler>(), nullptr);
}

TEST_F(HomeStreakTest, ADayOfThreeRewardsShowsTheChestInsteadOfIcons) {
    StartAtHome(Status(100));
    StreakDailyRewardModel day;
    day.order = 5;
    day.enabled = true;
    day.rewards.resize(3);
    // The strip counts from 0, so the day of order 5 sits at index 4.
    StreakRewardCell& cell = *Section()->dailyStreaksList[4];
    cell.SetData(day, nullptr);
    EXPECT_TRUE(cell.chestBox->activeSelf());
    for (const auto& icon : cell.rewardIcons) EXPECT_FALSE(icon->gameObject().parent()->activeSelf());
    // The same cell is filled again, so going from three rewards to two must also undo the chest
    // and bring the icon slots back.
    day.rewards.resize(2);
    cell.SetData(day, nullptr);
    EXPECT_FALSE(cell.chestBox->activeSelf());
    for (const auto& icon : cell.rewardIcons) EXPECT_TRUE(icon->gameObject().parent()->activeSelf());
}

}  // namespace
}  // namespace game::testing
