/*
 * Drives the coin wheel inside a small simulated world to check which amount is selected and when
 * it is reported. The fixture builds the wheel and its items, and each test starts it with
 * ShiftContentToStartPosition, lets time pass through Seconds and compares the amounts collected
 * by the callback. Selection and reporting are checked separately because the selection can change
 * without a report.
 */
#include "src/market/auction/AuctionCoinScroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

// A wheel of the amounts 100 to 500 in steps of 100, one item each.
struct AuctionCoinScrollTest : ::testing::Test {
    // The middle marker sits at height 0 with the upper and lower ones 60 above and below it,
    // while the items are 100 apart.
    AuctionCoinScrollTest() {
        engine::TemplateBuilder b;
        auto& root = b.Panel("Wheel", engine::Centered(300, 500));
        scroll = &b.ScrollList(root, "Scroll", engine::Stretch());
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;  // the real wheel pads its content
        wheel = &root.AddComponent<AuctionCoinScroll>();
        wheel->scrollRect = scroll;
        wheel->m_MidPosition = &b.Panel(root, "Mid", engine::Centered(0, 0));
        wheel->m_UpperPosition = &b.Panel(root, "Upper", engine::Centered(0, 0));
        wheel->m_UpperPosition->transform().SetAnchoredPosition({0, 60});
        wheel->m_LowerPosition = &b.Panel(root, "Lower", engine::Centered(0, 0));
        wheel->m_LowerPosition->transform().SetAnchoredPosition({0, -60});
        // Item i lies at height -100 * i and carries the amount 100 * (i + 1), so index 2 is the
        // 300 and index 4 the 500.
        for (int i = 0; i < 5; ++i) {
            auto& item = b.Panel(scroll->content->gameObject(), "Item", engine::Centered(200, 100));
            item.transform().SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
            auto& value = item.AddComponent<AuctionCoinValueItem>();
            value.coinValueText = &b.Text(item, "Text", "", engine::Stretch());
            value.SetData(100 * (i + 1), wheel, i);
            items.push_back(&value);
        }
    }
    // Advances the world in fixed steps of a sixtieth of a second; 0.3 s makes 18 steps, enough to
    // pass the 0.2 s wait before centring.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Step(1.0f / 60.0f);
    }

    engine::World world;
    engine::ScrollRect* scroll = nullptr;
    AuctionCoinScroll* wheel = nullptr;
    std::vector<AuctionCoinValueItem*> items;
    // Amounts in the order the callback received them, so repeated reports would show up as well.
    std::vector<int> reported;
};

TEST_F(AuctionCoinScrollTest, TheStartValueIsCentredAndReportedOnce) {
    // The selection changes at once, but the callback has to wait for the centring.
    wheel->ShiftContentToStartPosition({}, [this](int value) { reported.push_back(value); }, 2);
    EXPECT_EQ(wheel->SelectedCoinValue(), 300);
    EXPECT_TRUE(reported.empty()) << "centring waits 0.2 s";
    Seconds(0.3f);
    EXPECT_EQ(reported, (std::vector<int>{300}));
    EXPECT_NEAR(items[2]->gameObject().transform().position().y, wheel->m_MidPosition->transform().position().y, 0.01f);
    wheel->MoveToIndex(2);
    EXPECT_EQ(reported.size(), 1u) << "the same amount is not reported again";
    wheel->MoveToIndex(4);
    EXPECT_EQ(reported, (std::vector<int>{300, 500}));
}

TEST_F(AuctionCoinScrollTest, ATapDuringAFlingOnlySelects) {
    wheel->ShiftContentToStartPosition({}, [this](int value) { reported.push_back(value); }, 0);
    Seconds(0.3f);
    // No step runs between this and the tap, so the wheel still counts as moving when the item is
    // tapped.
    scroll->SetVelocity({0, 400});
    items[3]->OnTapAction();
    EXPECT_EQ(wheel->SelectedCoinValue(), 400);
    EXPECT_EQ(reported, (std::vector<int>{100}));
    // The same tap on the resting wheel now reports 400, although that amount was already selected
    // by the first one.
    scroll->StopMovement();
    items[3]->OnTapAction();
    EXPECT_EQ(reported, (std::vector<int>{100, 400}));
}

}  // namespace
}  // namespace game
