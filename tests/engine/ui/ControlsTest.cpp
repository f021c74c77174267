/*
 * Checks toggles, toggle groups, sliders and canvas groups both through their setters and through
 * pointer input. Controls are built on the fixture's canvas at known places, so that a tap or drag
 * at given coordinates lands on a known control. Pointer input is queued and takes effect at the
 * next Frame(), while a setter's result is read straight after the call. Listeners write what they
 * hear into vectors, which show the order of changes and that silent ones stay silent.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <cmath>
#include <limits>

namespace {

using engine::CanvasGroup;
using engine::Slider;
using engine::Toggle;
using engine::ToggleGroup;

class ControlsTest : public uitest::UiTest {
protected:
    // Each toggle is 100 by 100 with its lower left corner at x, so the one made at 200 covers 200
    // to 300 and a tap at (250, 50) hits its middle.
    Toggle& MakeToggle(std::string name, float x, ToggleGroup& group) {
        auto& t = builder.Toggle(canvas, std::move(name), "", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {x, 0}, {100, 100}));
        t.SetGroup(&group);
        return t;
    }
};

TEST_F(ControlsTest, ToggleGroupKeepsOneOnAndNotifiesTheChanges) {
    auto& group = canvas.AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("A", 0, group);
    Toggle& b = MakeToggle("B", 200, group);
    Toggle& c = MakeToggle("C", 400, group);
    std::vector<std::string> changes;
    std::vector<engine::Subscription> subs;
    for (Toggle* t : {&a, &b, &c})
        subs.push_back(t->onValueChanged.Subscribe(
            [&changes, t](bool on) { changes.push_back(t->gameObject().name() + (on ? "+" : "-")); }));

    a.SetIsOn(true);
    events().Tap({250, 50});  // on B
    Frame();
    EXPECT_FALSE(a.isOn());
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(c.isOn());
    // The toggle that loses its place reports before the new one: A- comes ahead of B+.
    EXPECT_EQ(changes, (std::vector<std::string>{"A+", "A-", "B+"}));
    EXPECT_TRUE(group.AnyTogglesOn());
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{&b});
    EXPECT_FALSE(a.graphic->enabled()) << "the checkmark follows the state";
    EXPECT_TRUE(b.graphic->enabled());

    changes.clear();
    events().Tap({250, 50});  // B again: the group may not be all off
    Frame();
    EXPECT_TRUE(b.isOn());
    EXPECT_TRUE(changes.empty());

    group.SetAllowSwitchOff(true);
    events().Tap({250, 50});
    Frame();
    EXPECT_FALSE(group.AnyTogglesOn());

    changes.clear();
    // C goes on first and A then pushes it off, both without a message.
    c.SetIsOnWithoutNotify(true);
    a.SetIsOnWithoutNotify(true);
    EXPECT_FALSE(c.isOn()) << "exclusive without notifying too";
    EXPECT_TRUE(changes.empty());

    // This turns A off again, so setting A below is a real change. The log is cleared after it to
    // hold only what follows.
    c.SetIsOn(true);
    changes.clear();
    // C keeps its on state while hidden, and A no longer switches it off: both end up on and no
    // "C-" is heard.
    c.gameObject().SetActive(false);  // a hidden member leaves the group
    a.SetIsOn(true);
    EXPECT_TRUE(a.isOn());
    EXPECT_TRUE(c.isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"A+"}));
}

TEST_F(ControlsTest, ToggleWithoutGroupFlipsOnEachClick) {
    auto& t = builder.Toggle(canvas, "T", "Sound", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 100}));
    for (const bool expected : {true, false, true}) {
        events().Tap({150, 50});  // on the label: it passes the tap to the toggle
        Frame();
        EXPECT_EQ(t.isOn(), expected);
    }
}

TEST_F(ControlsTest, SliderClampsRoundsAndNotifiesOnlyRealChanges) {
    auto& slider = builder.Slider(canvas, "S", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {0, 0}, {540, 50}));
    std::vector<float> seen;
    auto sub = slider.onValueChanged.Subscribe([&](float v) { seen.push_back(v); });
    slider.SetRange(0, 10);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        bool whole;
        float set, expected;
    };
    // The cases run in order on one slider. NaN comes after 10 and gives 0, so it does not just
    // leave the old value. With whole numbers 4.4 goes to 4 and 4.6 to 5, and 99 is still held to
    // 10.
    const Case cases[] = {
        {false, 4.25f, 4.25f}, {false, -3, 0}, {false, 12, 10}, {false, nan, 0},
        {true, 4.4f, 4},       {true, 4.6f, 5}, {true, 99, 10},  {true, -0.4f, 0},
    };
    for (const auto& c : cases) {
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.set);
        EXPECT_EQ(slider.value(), c.expected) << "set " << c.set << (c.whole ? " whole" : "");
    }

    slider.SetWholeNumbers(false);
    slider.SetValue(5);
    seen.clear();
    slider.SetValue(5);
    // The silent 7 lies outside the next range of 0 to 6, so narrowing it is a real change, heard
    // once as 6.
    slider.SetValueWithoutNotify(7);
    EXPECT_TRUE(seen.empty());
    slider.SetRange(0, 6);
    EXPECT_EQ(slider.value(), 6) << "a narrower range clamps the value";
    EXPECT_EQ(seen, std::vector<float>{6});
    // The fill's right anchor is the value's share of the range: 6 of 6 gives 1, and 3 of 6 below
    // gives 0.5.
    EXPECT_EQ(slider.fillRect->anchorMax().x, 1);
    slider.SetValue(3);
    EXPECT_EQ(slider.fillRect->anchorMax().x, 0.5f);
    EXPECT_EQ(slider.handleRect->anchorMin().x, 0.5f);
}

TEST_F(ControlsTest, SliderFollowsPressAndDragAlongItsHandleArea) {
    auto& slider = builder.Slider(canvas, "S", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {0, 0}, {540, 50}));
    slider.SetRange(0, 100);
    // The handle area is the slider less half a handle at each end: 20..520.
    events().PointerDown({270, 25});
    Frame();
    // (270 - 20) / 500 is half of the handle area, so 50 of 100.
    EXPECT_FLOAT_EQ(slider.value(), 50);
    events().PointerMove({120, 25});
    Frame();
    // (120 - 20) / 500 is 0.2, so 20.
    EXPECT_FLOAT_EQ(slider.value(), 20);
    // The pointer is now far outside the 540 wide slider, but the drag still belongs to it.
    events().PointerMove({900, 25});
    Frame();
    EXPECT_FLOAT_EQ(slider.value(), 100) << "past the end is the end";
    events().PointerUp({900, 25});
    Frame();

    slider.SetInteractable(false);
    // This press would set 50 if the slider still took input.
    events().Tap({270, 25});
    Frame();
    EXPECT_FLOAT_EQ(slider.value(), 100);
}

TEST_F(ControlsTest, CanvasGroupValuesCombineDownTheTree) {
    auto& outer = Box(canvas, "Outer", {0, 0, 100, 100});
    auto& middle = Box(outer, "Middle", {0, 0, 100, 100});
    auto& leaf = Box(middle, "Leaf", {0, 0, 100, 100});
    auto& g1 = outer.AddComponent<CanvasGroup>();
    auto& g2 = middle.AddComponent<CanvasGroup>();
    g1.SetAlpha(0.5f);
    g2.SetAlpha(0.5f);
    // The alphas multiply on the way up: 0.5 * 0.5 = 0.25. The canvas lies above both groups, so
    // neither touches it.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(canvas), 1);
    // Ignoring parents stops the walk at this group, which leaves only its own 0.5.
    g2.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    g2.SetAlpha(3);
    EXPECT_FLOAT_EQ(g2.alpha(), 1) << "clamped";

    g2.SetIgnoreParentGroups(false);
    // Switching off the outer group reaches the leaf even though the middle group is itself
    // interactable.
    g1.SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::IsInteractable(leaf));
    EXPECT_TRUE(CanvasGroup::IsInteractable(canvas));
    g2.SetIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::IsInteractable(leaf));
    // The middle group still ignores its parents here, so the leaf goes on blocking raycasts while
    // Outer does not.
    g1.SetBlocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::BlocksRaycasts(outer));
    EXPECT_TRUE(CanvasGroup::BlocksRaycasts(leaf));
}

}  // namespace
