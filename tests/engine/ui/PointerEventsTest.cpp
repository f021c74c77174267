/*
 * Checks how pointer input becomes presses, clicks and drags, and which object receives them.
 * Presses, moves and releases are queued through events() and handled in order at the next
 * Frame(). Boxes with a Probe write "name:event" lines into one shared log, so a test can compare
 * the order of events across several objects. Buttons and a scroll list stand in for real
 * controls, and two tests check how the drag threshold follows the screen density.
 */
#include "UiFixture.h"

#include "engine/device/DeviceInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using Log = std::vector<std::string>;

class PointerEventsTest : public uitest::UiTest {
protected:
    // All probes share the fixture's log, so the order between objects is kept as well.
    GameObject& ProbeBox(GameObject& parent, std::string name, engine::Rect r) {
        auto& go = Box(parent, std::move(name), r);
        go.AddComponent<uitest::Probe>(log);
        return go;
    }
    Log log;
};

TEST_F(PointerEventsTest, ClickNeedsTheReleaseOverThePressedObject) {
    auto& a = ProbeBox(canvas, "A", {0, 0, 100, 100});
    Box(a, "Icon", {10, 10, 20, 20});  // a child without handlers passes events up
    ProbeBox(canvas, "B", {200, 0, 100, 100});
    struct Case {
        const char* what;
        Vector2 down, up;
        Log expected;
    };
    // The first two releases are about 5 and 7 px away, under the 10 px at which a drag starts, so
    // they are clicks. The far releases have no move before them: the release itself starts the
    // drag, and the object dropped on hears of it between up and end.
    const Case cases[] = {
        {"same object", {50, 50}, {55, 52}, {"A:down", "A:up", "A:click"}},
        {"on a child", {15, 15}, {20, 20}, {"A:down", "A:up", "A:click"}},
        {"released on another", {50, 50}, {250, 50}, {"A:down", "A:begin", "A:drag", "A:up", "B:drop", "A:end"}},
        {"released on nothing", {50, 50}, {500, 500}, {"A:down", "A:begin", "A:drag", "A:up", "A:end"}},
    };
    for (const auto& c : cases) {
        log.clear();
        events().PointerDown(c.down);
        Frame();
        events().PointerUp(c.up);
        Frame();
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

TEST_F(PointerEventsTest, InputIsQueuedUntilTheNextFrameAndTapDeliversItsClickThere) {
    ProbeBox(canvas, "A", {0, 0, 100, 100});
    events().Tap({50, 50});
    EXPECT_TRUE(log.empty());
    Frame();
    EXPECT_EQ(log, (Log{"A:down", "A:up", "A:click"}));
    // The whole tap was handled in one frame, so no touch is left at its end.
    EXPECT_EQ(engine::Input::touchCount(), 0);
    events().PointerDown({40, 40});
    Frame();
    EXPECT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::mousePosition(), (Vector2{40, 40}));
}

TEST_F(PointerEventsTest, DragStartsOnlyPastTheThreshold) {
    ProbeBox(canvas, "A", {0, 0, 500, 500});
    events().PointerDown({100, 100});
    events().PointerMove({106, 106});  // 8.5 px: still a press
    Frame();
    EXPECT_EQ(log, (Log{"A:down"}));
    // Measured from the press at (100, 100), not from the last move, which was only about 2 px
    // away.
    events().PointerMove({108, 107});  // 10.6 px
    events().PointerMove({120, 107});
    Frame();
    // The move that passes the threshold gives both the begin and the first drag; the second drag
    // comes from the next move.
    EXPECT_EQ(log, (Log{"A:down", "A:begin", "A:drag", "A:drag"}));
    events().PointerUp({120, 107});
    Frame();
    EXPECT_EQ(log, (Log{"A:down", "A:begin", "A:drag", "A:drag", "A:up", "A:click", "A:end"}))
        << "the press and the drag are the same object, so the click stands";
}

TEST(DragThreshold, GrowsWithTheScreenDensityButNeverShrinks) {
    struct Case {
        float dpi;
        float expected;
    };
    // The base of 10 is scaled by dpi / 160 and cut to a whole number: 250 gives 15.6, so 15, and
    // 480 gives 30. At 96 it would be 6, but it is kept at 10.
    for (const Case& c : {Case{96, 10}, Case{160, 10}, Case{250, 15}, Case{320, 20}, Case{480, 30}, Case{640, 40}})
        EXPECT_EQ(engine::EventSystem::DensityScaledThreshold(10, c.dpi), c.expected) << c.dpi << " dpi";
}

TEST(DragThreshold, AWorldsEventSystemStartsAtTheScreensDensity) {
    // Set before the world is made, because its event system takes the threshold when it starts.
    engine::DeviceInfo::SetScreenDpi(480);
    {
        engine::World world;
        EXPECT_EQ(engine::EventSystem::current().dragThreshold(), 30);
    }
    // Also puts the shared density back to the desktop's for the tests that follow.
    engine::DeviceInfo::SetScreenDpi(-1);  // not a density: the desktop's
    EXPECT_EQ(engine::DeviceInfo::ScreenDpi(), 96);
    engine::World world;
    EXPECT_EQ(engine::EventSystem::current().dragThreshold(), 10);
}

// A list cell with a button: dragging scrolls the list and cancels the button's press; a tap clicks it.
TEST_F(PointerEventsTest, DragGoesToTheScrollViewAboveAButtonWhileATapClicksIt) {
    auto& list = builder.ScrollList(canvas, "List", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {0, 0}, {500, 1000}));
    auto& content = *list.content;
    // Three times the view's height, so there is room to scroll.
    content.SetSizeDelta({0, 3000});
    // Hangs from the top of the content and is 200 high, so it covers 800 to 1000 in the view and
    // the taps at 900 hit it.
    auto& button = builder.Button(content.gameObject(), "Cell",
                                  "Go", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}));
    int clicks = 0;
    auto sub = button.onClick.Subscribe([&] { ++clicks; });
    Frame();

    events().Tap({250, 900});
    Frame();
    EXPECT_EQ(clicks, 1);

    events().PointerDown({250, 900});
    Frame();
    for (int i = 1; i <= 5; ++i) {
        events().PointerMove({250, 900.0f + 40 * static_cast<float>(i)});
        Frame();
    }
    EXPECT_TRUE(list.isDragging());
    EXPECT_FALSE(button.isPressed()) << "the scroll view took the gesture";
    // The first 40 px move, to 940, starts the drag and becomes its origin, so the content moves
    // 1100 - 940 = 160 and not 200.
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 160) << "it follows the pointer from where the drag began";
    events().PointerUp({250, 1100});
    Frame();
    EXPECT_EQ(clicks, 1) << "a drag is no click";
    EXPECT_FALSE(list.isDragging());
}

TEST_F(PointerEventsTest, NonInteractableButtonSwallowsThePressFromItsParent) {
    auto& parent = ProbeBox(canvas, "Parent", {0, 0, 500, 500});
    // Covers only the parent's lower left corner, so the tap at (300, 300) reaches the parent
    // itself.
    auto& button = builder.Button(parent, "Button", "OK", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}));
    int clicks = 0;
    auto sub = button.onClick.Subscribe([&] { ++clicks; });
    button.SetInteractable(false);
    events().Tap({50, 50});
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(log.empty()) << "the parent's handlers get nothing";
    events().Tap({300, 300});
    Frame();
    EXPECT_EQ(log, (Log{"Parent:down", "Parent:up", "Parent:click"}));
}

TEST_F(PointerEventsTest, HandlerThatDestroysItsObjectMidGestureIsSafe) {
    auto& a = ProbeBox(canvas, "A", {0, 0, 500, 500});
    auto& button = a.AddComponent<engine::Button>();
    // Destroys the object, and the button with it, while its click is still being delivered.
    auto sub = button.onClick.Subscribe([&] { world.DestroyNow(a); });
    events().Tap({50, 50});
    // Queued before the first tap is handled, so by its turn the object is gone and it must find
    // nothing.
    events().Tap({50, 50});
    Frame();
    EXPECT_EQ(log, (Log{"A:down", "A:up", "A:click"}));
    EXPECT_EQ(events().RaycastTop({50, 50}), nullptr);
}

TEST_F(PointerEventsTest, SecondPressWithoutReleaseEndsTheFirst) {
    ProbeBox(canvas, "A", {0, 0, 100, 100});
    events().PointerDown({50, 50});
    // The second press acts as a release of the first at its own object, which is why the log
    // shows two full clicks.
    events().PointerDown({60, 60});
    events().PointerUp({60, 60});
    events().PointerUp({60, 60});  // a stray release does nothing
    Frame();
    EXPECT_EQ(log, (Log{"A:down", "A:up", "A:click", "A:down", "A:up", "A:click"}));
}

}  // namespace
