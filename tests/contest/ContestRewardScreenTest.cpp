/*
 * Checks how reward tiers are shown, first in the popup that a hub row opens and then on a single
 * item filled by hand. The popup test follows the user's path from the row's button to closing;
 * the item test waits for no reply, as its rewards are built in place.
 */
#include "contest/ContestScreenFixture.h"

#include "src/contest/ContestRewardPopup.h"
#include "src/contest/hub/MultiContestCell.h"
#include "src/contest/rewards/ContestRewardItem.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

using ContestRewardScreenTest = ContestScreenTest;

TEST_F(ContestRewardScreenTest, ARowsRewardsButtonShowsEveryTierOnItsSkinAndCloses) {
    ASSERT_TRUE(started);
    MultiContestCell* row = nullptr;
    // Rows exist only once the list has arrived, so each poll searches again and sets row from
    // inside the wait.
    ASSERT_TRUE(Until([&] {
        for (auto* candidate : engine::GameObject::FindObjectsOfType<MultiContestCell>())
            if (candidate->data.contest_id == "free-week") row = candidate;
        return row != nullptr;
    }));
    ASSERT_TRUE(row->rewardsButton);
    row->rewardsButton->onClick();
    auto* popup = Find<ContestRewardPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text(), "FREE WEEKLY SHOWDOWN");
    ASSERT_EQ(popup->rows().size(), 4u);
    // Three parallel lists with one entry per row; the size asserted above keeps the indexing in
    // range.
    const std::vector<std::string> ranks{"1", "2", "3", "4-10"};
    const std::vector<std::string> texts{"500 COINS", "VIP - 24 HOURS", "100 COINS", "1 COIN"};
    const std::vector<RewardSkin> skins{RewardSkin::Gold, RewardSkin::Silver, RewardSkin::Bronze, RewardSkin::Other};
    for (std::size_t i = 0; i < 4; ++i) {
        const ContestRewardItem& item = *popup->rows()[i];
        EXPECT_EQ(item.rankText->text(), ranks[i]);
        EXPECT_EQ(item.rewardsText->text(), texts[i]);
        EXPECT_EQ(item.skin, skins[i]);
    }
    popup->CloseButtonAction();
    ASSERT_TRUE(Until([&] { return Find<ContestRewardPopup>() == nullptr; }));
}

TEST_F(ContestRewardScreenTest, ATierOfThreeShowsAllThree) {
    auto& go = engine::GameObject::Create("Item");
    auto& item = go.AddComponent<ContestRewardItem>();
    ContestReward coins, vip, xp, pack;
    coins.type = "coins";
    coins.count = 500;
    vip.type = "vip";
    vip.count = 1;
    xp.type = "xp";
    xp.count = 9;
    pack.type = "packs";
    pack.count = 1;
    pack.desc = "gold pack";
    // The xp reward has no text and takes no slot, so the pack moves up to the third one.
    item.SetData({coins, vip, xp, pack}, 2, 2, 1);
    EXPECT_EQ(item.slotTexts, (std::vector<std::string>{"500 COINS", "VIP - 1 HOUR", "1 GOLD PACK"}));
    EXPECT_EQ(item.skin, RewardSkin::Silver);
}

}  // namespace
}  // namespace game::testing
