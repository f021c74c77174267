/*
 * Checks how a child rectangle is placed against its parent by matching anchor points, and how a
 * panel moves between named positions. The child is built inactive with both components on it, so
 * a test fills positionList first, then activates the child and steps the world to let the panel
 * start. From there SetPosition either snaps or starts a tween that advances with the world's
 * steps. Expected places are the child's anchored position, worked out from the half sizes of the
 * two rectangles.
 */
#include "src/ui/LayoutAnchor.h"
#include "src/ui/Panel.h"

#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

using engine::TextAnchor;

// A 100x50 rectangle inside a 400x300 parent.
class PanelTest : public ::testing::Test {
protected:
    PanelTest() {
        engine::ApplyLayout(parent.transform(), engine::Centered(400, 300));
        engine::ApplyLayout(child.transform(), engine::Centered(100, 50));
        // Switched off before the components are added: the panel snaps to the first entry of
        // positionList when it starts, so the list has to be filled before the child is activated.
        child.SetActive(false);
        anchor = &child.AddComponent<LayoutAnchor>();
        panel = &child.AddComponent<Panel>();
    }
    static Panel::PositionRef At(const char* name, TextAnchor mine, TextAnchor theirs, engine::Vector2 offset = {}) {
        return std::make_shared<Panel::Position>(name, mine, theirs, offset);
    }
    // A step is a quarter of a second, so four frames make one second, the time the tests give a
    // move to end.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.25f);
    }
    engine::Vector2 Where() const { return child.transform().anchoredPosition(); }

    engine::World world;
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    engine::GameObject& child = engine::GameObject::Create("Child", &parent);
    LayoutAnchor* anchor = nullptr;
    Panel* panel = nullptr;
};

TEST_F(PanelTest, AnchorPositionPutsTheAnchorPointsTogether) {
    child.SetActive(true);
    auto& rt = child.transform();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    // With the child's anchors and pivot both in the lower-left corner, matching the lower-left
    // points leaves just the offset.
    EXPECT_EQ(anchor->AnchorPosition(TextAnchor::LowerLeft, TextAnchor::LowerLeft, {10, 20}), engine::Vector2(10, 20));

    engine::ApplyLayout(rt, engine::Centered(100, 50));
    struct Case {
        TextAnchor mine, theirs;
        engine::Vector2 expected;
    };
    // For UpperLeft the parent's corner is at (-200, 150) and the child's is (-50, 25) from its
    // own centre, which puts the centre at (-150, 125).
    const Case cases[] = {
        {TextAnchor::MiddleCenter, TextAnchor::MiddleCenter, {0, 0}},
        {TextAnchor::UpperLeft, TextAnchor::UpperLeft, {-150, 125}},
        {TextAnchor::LowerRight, TextAnchor::LowerRight, {150, -125}},
        {TextAnchor::MiddleLeft, TextAnchor::MiddleRight, {250, 0}},  // just outside, right
    };
    // The child is not put back between cases, so a snap that added to the previous position would
    // fail from the third case on.
    for (const auto& c : cases) {
        anchor->SnapToAnchorPosition(c.mine, c.theirs, {});
        EXPECT_EQ(Where(), c.expected) << static_cast<int>(c.mine);
    }
}

TEST_F(PanelTest, AnchorFollowsANewParent) {
    auto& wide = engine::GameObject::Create("Wide");
    engine::ApplyLayout(wide.transform(), engine::Centered(1000, 300));
    child.SetActive(true);
    child.SetParent(wide);
    // The wide parent's right edge is at 500 and half the child is 50, hence 550. Measuring
    // against the first parent would give 250.
    anchor->SnapToAnchorPosition(TextAnchor::MiddleLeft, TextAnchor::MiddleRight, {});
    EXPECT_EQ(Where(), engine::Vector2(550, 0));
}

TEST_F(PanelTest, FirstOfTwoSameNamedPositionsWinsAndStartSnapsToTheFirst) {
    panel->positionList = {At("Show", TextAnchor::UpperLeft, TextAnchor::UpperLeft),
                           At("Show", TextAnchor::LowerRight, TextAnchor::LowerRight),
                           At("Hide", TextAnchor::MiddleLeft, TextAnchor::MiddleRight)};
    child.SetActive(true);
    Frames(1);
    EXPECT_EQ(panel->Item("Show"), panel->positionList[0]);
    EXPECT_EQ(panel->CurrentPosition(), panel->positionList[0]);
    EXPECT_EQ(Where(), engine::Vector2(-150, 125));

    // An unknown name yields no tween and clears the current position, but the rectangle stays
    // where it was.
    EXPECT_EQ(panel->SetPosition("Missing", true), nullptr);
    EXPECT_EQ(panel->CurrentPosition(), nullptr);
    EXPECT_EQ(Where(), engine::Vector2(-150, 125));
}

TEST_F(PanelTest, AnimatedMoveStopsAndRemovesTheMoveUnderWay) {
    panel->positionList = {At("Show", TextAnchor::MiddleCenter, TextAnchor::MiddleCenter),
                           At("Hide", TextAnchor::MiddleLeft, TextAnchor::MiddleRight)};
    child.SetActive(true);
    Frames(1);
    // A Ref turns false once its component is destroyed, so the check for removal below never
    // touches a dangling pointer.
    engine::Ref<Tweener> first(panel->SetPosition("Hide", true));
    ASSERT_TRUE(first);
    Frames(1);
    EXPECT_TRUE(panel->InTransition());
    Tweener* second = panel->SetPosition("Show", true);
    // The old move is stopped within the call itself; its removal is checked a frame later.
    EXPECT_EQ(first->playState(), EasingControl::PlayState::Stopped);
    Frames(1);
    EXPECT_FALSE(first);  // a stopped move would otherwise stay on the object for good
    Frames(3);
    EXPECT_EQ(Where(), engine::Vector2(0, 0));
    EXPECT_FALSE(panel->InTransition());
    // A move that ran to its end takes its tweener off the object too.
    EXPECT_EQ(child.GetComponent<Tweener>(), nullptr);
    (void)second;
}

TEST_F(PanelTest, SnapWhileInactiveDropsThePausedMove) {
    panel->positionList = {At("Show", TextAnchor::MiddleCenter, TextAnchor::MiddleCenter),
                           At("Hide", TextAnchor::MiddleLeft, TextAnchor::MiddleRight)};
    child.SetActive(true);
    Frames(1);
    panel->SetPosition("Hide", true);
    Frames(1);
    child.SetActive(false);  // the move pauses
    panel->SetPosition("Show", false);
    child.SetActive(true);   // and must not resume
    // One second is enough for a resumed move to carry the child toward x = 250, so a position
    // still at 0 shows it was dropped.
    Frames(4);
    EXPECT_EQ(Where(), engine::Vector2(0, 0));
}

TEST_F(PanelTest, CopiesOfATemplateOwnTheirPositions) {
    panel->positionList = {At("Show", TextAnchor::MiddleCenter, TextAnchor::MiddleCenter)};
    auto& copy = engine::Instantiate(child, &parent);
    copy.SetActive(true);
    auto* copied = copy.GetComponent<Panel>();
    // Positions are held by shared pointers. If the copy shared them with its template, this write
    // would also change the template's offset.
    copied->Item("Show")->offset = {30, 0};
    copied->SetPosition("Show", false);

    EXPECT_EQ(panel->positionList[0]->offset, engine::Vector2(0, 0));
    EXPECT_EQ(copy.transform().anchoredPosition(), engine::Vector2(30, 0));
}

}  // namespace
}  // namespace game
