/*
 * Tests how a draggable item shares a gesture with the scroll list around it, and how the swipe
 * helper turns drags and taps into calls on a pack reveal. The drag fixture builds a list with one
 * item and a tagged slot, and Gesture sends pointer events at a chosen angle through the event
 * system. Depending on the angle the list scrolls, or a copy of the icon follows the pointer until
 * the release reports a tagged target or none. The helper is tested separately, with a probe that
 * records its calls.
 */
#include "src/ui/Dragable.h"
#include "src/ui/SwipeDirectionHelper.h"

#include "engine/core/World.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr float FRAME = 1.0f / 60;

// A vertical list at the left with one item, and a drop slot tagged "Slot" at the right.
class DragableTest : public ::testing::Test {
protected:
    DragableTest() {
        list = &builder.ScrollList(canvas, "List", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 1000}));
        auto& item = builder.Image(list->content->gameObject(), "Item", engine::Color::White(),
                                   engine::Anchored({0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 200}))
                         .gameObject();
        // The item stays inactive while the component gets its fields and listeners, and is
        // switched on afterwards, so it never becomes active half set up.
        item.SetActive(false);
        icon = &builder.Image(item, "Icon", engine::Color::White(), engine::Centered(100, 100)).gameObject();
        element = &item.AddComponent<engine::LayoutElement>();
        dragable = &item.AddComponent<game::Dragable>();
        dragable->InitializeDrag(element, icon);
        dragable->scrollRect = list;
        dragable->tagName = "Slot";
        dragable->OnobjectDetected.Add([this](engine::GameObject& go) { detected.push_back(go.name()); });
        dragable->OnObjectUnDetected.Add([this](bool b) { undetected.push_back(b); });
        item.SetActive(true);
        // Covers 700 to 900 in both directions, well away from the list, which ends at 400.
        slot = &builder.Image(canvas, "Slot", engine::Color::White(),
                              engine::Anchored({0, 0}, {0, 0}, {0, 0}, {700, 700}, {200, 200}))
                    .gameObject();
        slot->SetTag("Slot");
        // One frame lets the new objects settle before the first pointer event.
        Frame();
    }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) world.Step(FRAME);
    }
    // Presses on the item and moves 60 pixels at angle degrees from the rightward direction.
    void Gesture(float angle, bool release = true, engine::Vector2 releaseAt = {-1, -1}) {
        auto& events = engine::EventSystem::current();
        // The middle of the item, which fills the top 200 of the list's 1000 units.
        const engine::Vector2 start{200, 900};
        const float rad = angle * std::numbers::pi_v<float> / 180;
        events.PointerDown(start);
        Frame();
        // Four moves of 15 pixels, each with its own frame, let the drag begin and then be
        // followed, which a single jump would not show.
        for (int step = 1; step <= 4; ++step) {
            events.PointerMove(start + engine::Vector2{std::cos(rad), std::sin(rad)} * (15.0f * step));
            Frame();
        }
        if (!release) return;
        // A negative x means release where the pointer is. Any other point is reached by the
        // release itself, without a move before it.
        events.PointerUp(releaseAt.x < 0 ? events.pointer().position : releaseAt);
        Frame();
    }
    // Finds the drag copy, which is placed directly under the list. The original icon lies deeper,
    // inside the item, and is not found, so null means that no copy exists.
    engine::GameObject* Copy() const { return list->gameObject().FindChild("Icon"); }

    // The order of these members matters: the builder makes the canvas while the fixture is being
    // constructed, and the world has to exist by then.
    engine::World world;
    engine::TemplateBuilder builder;
    engine::GameObject& canvas = builder.Canvas("Canvas");
    engine::ScrollRect* list = nullptr;
    engine::GameObject* icon = nullptr;
    engine::GameObject* slot = nullptr;
    engine::LayoutElement* element = nullptr;
    game::Dragable* dragable = nullptr;
    std::vector<std::string> detected;
    std::vector<bool> undetected;
};

TEST_F(DragableTest, AngleDecidesBetweenDraggingTheItemAndScrolling) {
    struct Case {
        bool horizontalScroll;
        float angle;
        bool dragsItem;
    };
    // In a vertical list the item is dragged up to 67 degrees from the horizontal, and 68 already
    // scrolls; the left side mirrors this, so 160 drags and 100 scrolls. In a horizontal list flat
    // angles such as 10 and 170 scroll, while 30 and 80 drag.
    const Case cases[] = {{false, 80, false}, {false, 100, false}, {false, 30, true}, {false, 160, true},
                          {false, 67, true},  {false, 68, false},  {true, 30, true},  {true, 80, true},
                          {true, 10, false},  {true, 170, false}};
    for (const auto& c : cases) {
        dragable->horizontalScroll = c.horizontalScroll;
        EXPECT_EQ(dragable->DragsItem(c.angle), c.dragsItem) << c.horizontalScroll << " " << c.angle;
    }
}

TEST_F(DragableTest, SteepGestureScrollsTheVerticalList) {
    Gesture(80, false);
    EXPECT_TRUE(dragable->alloScroll);
    EXPECT_TRUE(list->isDragging());
    EXPECT_EQ(Copy(), nullptr);
    engine::EventSystem::current().PointerUp(engine::EventSystem::current().pointer().position);
    Frame();
    EXPECT_FALSE(list->isDragging());
    // A gesture that scrolled must not report a failed drop at its end.
    EXPECT_TRUE(undetected.empty());
}

TEST_F(DragableTest, FlatGestureDragsACopyThatFollowsThePointer) {
    // The pointer stays down, because a release would remove the copy and restore the item.
    Gesture(30, false);
    EXPECT_FALSE(dragable->alloScroll);
    ASSERT_NE(Copy(), nullptr);
    // The original icon is scaled to 0 and not deactivated, and the drop sets the scale back to 1.
    EXPECT_EQ(icon->transform().localScale().x, 0);
    EXPECT_TRUE(element->ignoreLayout());
    const auto p = engine::EventSystem::current().pointer().position;
    EXPECT_NEAR(Copy()->transform().position().x, p.x, 0.01f);
    EXPECT_NEAR(Copy()->transform().position().y, p.y, 0.01f);
}

TEST_F(DragableTest, DropOutsideEveryTargetRestoresTheItem) {
    // The release lies near (252, 930), 60 pixels from (200, 900) at 30 degrees, and so far to the
    // left of the slot.
    Gesture(30);
    EXPECT_EQ(undetected, std::vector<bool>{true});
    EXPECT_TRUE(detected.empty());
    // One more frame gives the removal of the copy time to take effect.
    Frame();
    EXPECT_EQ(Copy(), nullptr);
    EXPECT_EQ(icon->transform().localScale().x, 1);
    EXPECT_FALSE(element->ignoreLayout());
}

TEST_F(DragableTest, DropOnTaggedTargetReportsIt) {
    // The point (800, 800) is the middle of the slot. Exactly one of the two lists gets an entry
    // for a drop.
    Gesture(30, true, {800, 800});
    EXPECT_EQ(detected, std::vector<std::string>{"Slot"});
    EXPECT_TRUE(undetected.empty());
    Frame();
    EXPECT_EQ(Copy(), nullptr);
}

// Records what the swipe helper asks of the reveal.
class RevealProbe : public engine::Behaviour, public game::SwipeDirectionHelper::IPackReveal {
public:
    void HideSwipeHint() override { calls.push_back("hint"); }
    void SlideDownCurrentCard() override { calls.push_back("slide"); }
    void TapCurrentCard() override { calls.push_back("tap"); }
    std::vector<std::string> calls;
};

TEST(SwipeDirectionHelperTest, SwipesOnlyWhileAllowedAndTapsFlip) {
    engine::World world;
    auto& go = engine::GameObject::Create("Reveal");
    auto& reveal = go.AddComponent<RevealProbe>();
    auto& helper = go.AddComponent<game::SwipeDirectionHelper>();
    // Set by hand before the first step, so the helper talks to the probe from its first frame on.
    helper.mStorePackAnimationHandler = engine::Ref<game::SwipeDirectionHelper::IPackReveal>(&reveal);
    world.Step(FRAME);
    engine::PointerEventData data;
    helper.OnBeginDrag(data);
    helper.OnEndDrag(data);
    EXPECT_TRUE(reveal.calls.empty());  // not allowed yet

    helper.allowSwiping = true;
    helper.OnBeginDrag(data);
    helper.OnEndDrag(data);
    // The order counts: the hint is hidden before the card slides, and a full drag gives exactly
    // one slide.
    EXPECT_EQ(reveal.calls, (std::vector<std::string>{"hint", "slide"}));
    helper.OnEvent();  // a tap, no drag under way
    EXPECT_EQ(reveal.calls.back(), "tap");
}

}  // namespace
