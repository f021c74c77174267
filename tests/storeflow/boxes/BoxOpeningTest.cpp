/*
 * Plays the box opening from creation to removal and checks what it leaves behind. Make puts a box
 * on the top canvas, one of the SetView calls fills it and starts it, and the harness then steps
 * time until the canvases are released or the box is gone. The tests watch the lock on both
 * canvases, the packs in flight, the VIP time granted and the reward callback. Others look at
 * colours, covers and labels chosen for a kind of box.
 */
#include "store/StorePurchaseFixture.h"
#include "common/FakeOffers.h"

#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/store/boxes/Box.h"
#include "src/store/boxes/PackAnimationHelper.h"

#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

std::vector<PackDetail> Packs(int count) {
    // The count must not be negative, as the cast would turn it into a huge size.
    std::vector<PackDetail> packs(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) packs[static_cast<std::size_t>(i)]._id = "pk" + std::to_string(i);
    return packs;
}

class BoxOpeningTest : public StorePurchaseTest {
protected:
    BoxOpeningTest() : StorePurchaseTest(100) {
    }
    // The box member follows the newest box: a second call leaves the earlier one in the scene but
    // no longer tracked by Gone(). The template must carry a Box component, since the result is
    // dereferenced unchecked.
    Box& Make(const char* path) {
        engine::GameObject* object = engine::Resources::Instantiate(path, hub->GetSceneHandler()->topCanvas.get());
        box = object->GetComponent<Box>();
        return *box;
    }
    // A canvas without a CanvasGroup counts as unlocked.
    bool Locked(const engine::Ref<engine::GameObject>& canvas) const {
        auto* group = canvas->GetComponent<engine::CanvasGroup>();
        return group && !group->interactable();
    }
    // Locked() needs both canvases locked and Unlocked() needs both free, so with just one locked
    // both are false.
    bool Locked() const { return Locked(hub->GetSceneHandler()->mainCanvas) && Locked(hub->GetSceneHandler()->topCanvas); }
    bool Unlocked() const { return !Locked(hub->GetSceneHandler()->mainCanvas) && !Locked(hub->GetSceneHandler()->topCanvas); }
    int FlyingPacks() const { return static_cast<int>(engine::GameObject::FindObjectsOfType<PackAnimationHelper>().size()); }
    // The reference reads as empty once the box is destroyed, and also before the first Make().
    bool Gone() const { return !box; }

    engine::Ref<Box> box;
    FakeVip vip;
    // Refers to the list inside vip, so grants appear here without copying.
    std::vector<RemainingTime>& granted = vip.started;
};

TEST_F(BoxOpeningTest, ABoughtBoxOfThreePacksFliesTwoOutGrantsItsVIPHoursAndGivesTheScreenBack) {
    Make(Box::PATH).SetView(Packs(3), "#FF8000", 2 * 3600, nullptr);
    EXPECT_TRUE(Locked());
    // One of the three packs is left out of the count, which is why at most two are seen flying.
    EXPECT_EQ(box->remaingPacks, 2);
    int most = 0;
    ASSERT_TRUE(harness.StepUntil([&] {
        // The peak is taken on every check because the flying packs are gone again by the end.
        most = std::max(most, FlyingPacks());
        return Unlocked();
    }, Box::TIME_LIMIT_SECONDS));
    EXPECT_EQ(most, 2);
    ASSERT_EQ(granted.size(), 1u);
    // The 7200 seconds passed in arrive as 2 hours and 0 days.
    EXPECT_EQ(granted[0].h, 2);
    EXPECT_EQ(granted[0].dd, 0);
    EXPECT_TRUE(harness.StepUntil([&] { return Gone() && FlyingPacks() == 0; }, Box::REMOVE_SECONDS + 1));
}

TEST_F(BoxOpeningTest, AOnePackBoxWithoutVIPHoursFliesNothingAndGrantsNothing) {
    Make(Box::PATH).SetView(Packs(1), "", 0, nullptr);
    int most = 0;
    ASSERT_TRUE(harness.StepUntil([&] {
        most = std::max(most, FlyingPacks());
        return Gone();
    }, Box::TIME_LIMIT_SECONDS + Box::REMOVE_SECONDS));
    EXPECT_EQ(most, 0);
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(Unlocked());
}

TEST_F(BoxOpeningTest, TheBoxColourGoesOnTheLidAndTheBaseAndABadColourLeavesTheTemplates) {
    Make(Box::PATH).SetView(Packs(1), "0x00FF0080", 0, nullptr);
    // The digits read as red, green, blue, alpha: FF gives green 1 and 80 gives alpha 128/255,
    // about 0.5.
    EXPECT_FLOAT_EQ(box->topMesh->color().g, 1);
    EXPECT_NEAR(box->bottomMesh->color().a, 128 / 255.0f, 1e-4);
    // A second, fresh box supplies the template's colour, untouched by the green set on the first.
    const engine::Color before = Make(Box::PATH).bottomMesh->color();
    box->SetView(Packs(1), "zz", 0, nullptr);
    EXPECT_EQ(box->bottomMesh->color(), before);
}

TEST_F(BoxOpeningTest, AnUnlockedRewardBoxRunsItsCallbackOnceAndUnlocksACanvasItsCallerLocked) {
    int calls = 0;
    Make(Box::REWARD_PATH).SetViewForBox(CommonRewardType::Coins, nullptr, [&] { ++calls; });
    EXPECT_TRUE(Unlocked());  // a reward box leaves the canvases alone
    engine::GameObject& top = *hub->GetSceneHandler()->topCanvas;
    // The canvas may not have a group yet, so one is added when needed. The lock is made here by
    // hand, to show that the box's end releases a lock it didn't set.
    auto* group = top.GetComponent<engine::CanvasGroup>();
    (group ? *group : top.AddComponent<engine::CanvasGroup>()).SetInteractable(false);
    ASSERT_TRUE(harness.StepUntil([&] { return Gone(); }, Box::TIME_LIMIT_SECONDS + Box::REMOVE_SECONDS));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Unlocked());
}

TEST_F(BoxOpeningTest, RewardKindsChooseTheCoversAndTheBottom) {
    auto packPicture = std::make_shared<engine::Sprite>();
    auto fallback = std::make_shared<engine::Sprite>();
    auto sleeves = std::make_shared<engine::Sprite>();
    auto hard = std::make_shared<engine::Sprite>();
    struct Case {
        CommonRewardType type;
        std::shared_ptr<engine::Sprite> given;
        std::shared_ptr<engine::Sprite> cover;  // null: the template's own
        bool bottomShown;
    };
    // Pack shows the picture it is given and Box falls back when given none. Sleeves and
    // HardCovers use their own sprites, even when Sleeves is handed a picture. Pack and Box also
    // hide the bottom.
    for (const Case& c : std::vector<Case>{{CommonRewardType::Pack, packPicture, packPicture, false},
                                           {CommonRewardType::Box, nullptr, fallback, false},
                                           {CommonRewardType::Sleeves, packPicture, sleeves, true},
                                           {CommonRewardType::HardCovers, nullptr, hard, true},
                                           {CommonRewardType::Cards, packPicture, nullptr, true}}) {
        Box& reward = Make(Box::REWARD_PATH);
        // The sprites must be in place before SetViewForBox, which picks the cover from them.
        reward.packAndBoxSprite = fallback;
        reward.baseCoverSprite = sleeves;
        reward.insertCoverSprite = hard;
        reward.SetViewForBox(c.type, c.given, nullptr);
        EXPECT_EQ(reward.coverImage->sprite(), c.cover) << static_cast<int>(c.type);
        EXPECT_EQ(reward.downCoverImage->sprite(), c.cover) << static_cast<int>(c.type);
        EXPECT_EQ(reward.mBottomBox->activeSelf(), c.bottomShown) << static_cast<int>(c.type);
        EXPECT_EQ(reward.insideBox.front()->color(), reward.woodTexture);
        // Each box is removed and a frame run before the next case makes its own.
        engine::Destroy(reward.gameObject());
        Frames(1);
    }
}

TEST_F(BoxOpeningTest, APowerUpRewardShowsTheCoinInPlaceOfItsIcon) {
    Box& reward = Make(Box::REWARD_PATH);
    // Set before SetViewForBox so that the coin is known when the reward is laid out.
    reward.coinexist = true;
    reward.SetViewForBox(CommonRewardType::Coins, nullptr, nullptr);
    ASSERT_TRUE(harness.StepUntil([&] { return box->boxAnimator->IsInState("nonpack"); }, 3));
    harness.StepSeconds(0.3);
    EXPECT_EQ(box->powerUpsCount, 1);
    EXPECT_TRUE(box->gameObject().FindChild("PowerUp_Coin")->activeSelf());
    EXPECT_FALSE(box->gameObject().FindChild("PowerUp_1/PowerUp/Icon")->activeSelf());
}

TEST_F(BoxOpeningTest, ADynamicBoxPopsTheCardsAddedLabelAndShrinksItAgain) {
    TopPanel* top = engine::GameObject::FindObjectOfType<TopPanel>();
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(top->m_CardsAdded);
    Box& dynamic = Make(Box::PATH);
    dynamic.SetView(Packs(1), "", 0, nullptr);
    dynamic.SetViewForDyanamic("", 1);
    // Called directly, so the label can be timed from this point without playing the opening: 0.8
    // scale after 1 second, 0 after 3.5.
    dynamic.DestroyBox();
    harness.StepSeconds(1);
    EXPECT_NEAR(top->m_CardsAdded->transform().localScale().x, 0.8f, 1e-3);
    harness.StepSeconds(2.5);
    EXPECT_NEAR(top->m_CardsAdded->transform().localScale().x, 0, 1e-3);
}

TEST_F(BoxOpeningTest, AComboBoxEndsAfterItsSingleClipAndTwoSecondsMore) {
    Make(Box::PATH).SetViewForCombo("#123456", nullptr);
    // Stops 0.3 seconds short of the end of a one-second clip plus the extra time. The next step
    // goes 0.3 past that end and adds the removal time.
    harness.StepSeconds(1.0 + Box::SINGLE_EXTRA_SECONDS - 0.3);
    EXPECT_FALSE(Gone());
    harness.StepSeconds(0.6 + Box::REMOVE_SECONDS);
    EXPECT_TRUE(Gone());
}

}  // namespace
}  // namespace game::testing
