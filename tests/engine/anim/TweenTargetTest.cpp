/*
 * Checks how tweens deal with the things they animate: which property each one writes, when it
 * reads its start value, and what becomes of it when its target is destroyed or killed by
 * reference. Each test starts tweens, moves time with Frames and then reads the target back.
 * Handles are kept where a test must ask whether a tween is still active.
 */
#include "tests/engine/anim/TweenFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace tween_test {
namespace {

// The parent is moved and scaled by 2, so local and world coordinates differ and a tween that
// wrote in the wrong space would miss its target. Each 0.25 s tween takes two frames of 0.125 s.
TEST_F(TweenTest, TransformTweensWriteTheirOwnProperty) {
    auto& parent = GameObject::Create("Parent");
    auto& child = GameObject::Create("Child", &parent);
    auto& ct = child.transform();
    parent.transform().SetAnchoredPosition({200, 300});
    parent.transform().SetLocalScale({2, 2, 1});

    Tweens::MoveLocal(ct, {10, 20, 0}, 0.25f);
    Frames(2);
    EXPECT_NEAR(ct.localPosition().x, 10, 1e-3f);
    EXPECT_NEAR(ct.localPosition().y, 20, 1e-3f);
    Tweens::Move(ct, {700, 800, 0}, 0.25f);
    Frames(2);
    EXPECT_NEAR(ct.position().x, 700, 1e-3f);
    EXPECT_NEAR(ct.position().y, 800, 1e-3f);
    Tweens::Scale(ct, {3, 0.5f, 1}, 0.25f);
    Tweens::RotateZ(ct, -90, 0.25f);
    Frames(2);
    EXPECT_EQ(ct.localScale(), (Vector3{3, 0.5f, 1}));
    EXPECT_EQ(ct.localRotationZ(), -90);
    EXPECT_NEAR(ct.position().x, 700, 1e-3f) << "scale and rotation leave the position";
}

// Halfway through, alpha from 1 to 0.25 is 0.625, and the tint from white to (0, 1, 0.5, 0) is
// (0.5, 1, 0.75, 0.5). The faded graphic has unequal colour channels so that a write to any of
// them would show.
TEST_F(TweenTest, FadesAndColourWriteOnlyTheirChannels) {
    auto& group = go.AddComponent<engine::CanvasGroup>();
    auto& faded = GameObject::Create("Faded").AddComponent<engine::Graphic>();
    auto& tinted = GameObject::Create("Tinted").AddComponent<engine::Graphic>();
    faded.SetColor({1, 0.5f, 0.25f, 1});
    Tweens::Fade(group, 0.25f, 0.5f).SetEase(Ease::Linear);
    Tweens::Fade(faded, 0, 0.5f).SetEase(Ease::Linear);
    Tweens::Color(tinted, {0, 1, 0.5f, 0}, 0.5f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(group.alpha(), 0.625f);
    EXPECT_EQ(faded.color(), (engine::Color{1, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(tinted.color(), (engine::Color{0.5f, 1, 0.75f, 0.5f}));
    Frames(2);
    EXPECT_EQ(group.alpha(), 0.25f);
    EXPECT_EQ(faded.color(), (engine::Color{1, 0.5f, 0.25f, 0}));
    EXPECT_EQ(tinted.color(), (engine::Color{0, 1, 0.5f, 0}));
}

TEST_F(TweenTest, TweenStopsSilentlyWhenItsTargetIsDestroyed) {
    auto& other = GameObject::Create("Other");
    auto& owner = other.AddComponent<Owner>();
    Calls moveCalls, valueCalls;
    auto move = Tweens::Move(rt, {500, 500, 0}, 1);
    moveCalls.Watch(move);
    auto val = Tweens::Value(0, 1, 1, [this](float v) { value = v; }, &owner);
    valueCalls.Watch(val);
    engine::Destroy(go);
    engine::Destroy(owner);
    Frames(1);  // destroys land at the end of the frame
    // Taken after the frame in which the destroys land, since the value tween may still write
    // during that frame.
    const float seen = value;
    Frames(12);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(val.IsActive());
    EXPECT_EQ(value, seen) << "no update once the owner is gone";
    EXPECT_EQ(moveCalls.complete + valueCalls.complete, 0);
    // Asking for completion through a handle whose target is gone must not fire the callback
    // either.
    move.Kill(true);
    EXPECT_EQ(moveCalls.complete, 0);
}

// The start is read when the delay ends, not when the tween is made. The six frames last 0.75 s,
// 0.25 s of it after the delay, so x is 60 + (100 - 60) * 0.25 = 70. A start read at creation
// would give 25.
TEST_F(TweenTest, DelayedTweenStartsFromTheValueAtItsStart) {
    rt.SetAnchoredPosition({0, 0});
    Tweens::MoveAnchored(rt, {100, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{0, 0}));
    rt.SetAnchoredPosition({60, 0});  // moved by someone else during the delay
    Frames(4);                         // 0.25 s into the pass
    EXPECT_FLOAT_EQ(rt.anchoredPosition().x, 70);
}

TEST_F(TweenTest, KillByTargetTakesTheObjectOrJustTheTransform) {
    auto& owner = go.AddComponent<Owner>();
    auto& other = GameObject::Create("Other");
    auto move = Tweens::MoveAnchored(rt, {1, 1}, 1);
    auto scale = Tweens::Scale(rt, {2, 2, 2}, 1);
    auto val = Tweens::Value(0, 1, 1, [](float) {}, &owner);
    auto& group = go.AddComponent<engine::CanvasGroup>();
    auto fade = Tweens::Fade(group, 0, 1);
    auto elsewhere = Tweens::MoveAnchored(other.transform(), {1, 1}, 1);
    EXPECT_TRUE(Tweens::IsTweening(go));
    EXPECT_TRUE(Tweens::IsTweening(owner));

    // Only the move and the scale are aimed at the transform; the fade and the value tween sit on
    // other components of the same object.
    EXPECT_EQ(Tweens::Kill(rt), 2);
    EXPECT_FALSE(move.IsActive() || scale.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(rt));
    EXPECT_TRUE(val.IsActive() && fade.IsActive());
    // Killing by object reaches tweens bound to any of its components. The two transform tweens
    // are already dead and are not counted again.
    EXPECT_EQ(Tweens::Kill(go, true), 2);
    EXPECT_EQ(group.alpha(), 0) << "completed on the kill";
    EXPECT_FALSE(Tweens::IsTweening(go));
    EXPECT_TRUE(elsewhere.IsActive());
}

}  // namespace
}  // namespace tween_test
