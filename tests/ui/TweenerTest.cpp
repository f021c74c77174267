/*
 * Steps a world by hand and compares tweened positions, scales, rotations and colours with values
 * worked out for given times. The extension functions attach a tweener to the object and return
 * it; it advances with the world and by default removes itself when finished. ColorTween and
 * Postiontween are instead added as components and keep cycling.
 */
#include "src/ui/ColorTween.h"
#include "src/ui/Postiontween.h"
#include "src/ui/RectTransformAnimationExtensions.h"
#include "src/ui/TransformAnimationExtensions.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

class TweenerTest : public ::testing::Test {
protected:
    void Frames(int n, float seconds = 0.25f) {
        for (int i = 0; i < n; ++i) world.Step(seconds);
    }

    // Declaration order matters: members initialise top to bottom, so the world exists before the
    // box is created, and rt is bound from box.
    engine::World world;
    engine::GameObject& box = engine::GameObject::Create("Box");
    engine::RectTransform& rt = box.transform();
};

TEST_F(TweenerTest, AnchorToEasesInOutAndRemovesItselfWhenDone) {
    engine::Ref<RectTransformAnchorPositionTweener> tween(RectTransformAnimationExtensions::AnchorTo(rt, {100, 0, 0}));
    Frames(1);
    // A quarter of the way through a one-second quadratic ease-in-out: 100 * 2 * 0.25² = 12.5. A
    // linear tween would give 25.
    EXPECT_FLOAT_EQ(rt.anchoredPosition().x, 12.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(rt.anchoredPosition().x, 100);
    EXPECT_FALSE(tween);
    EXPECT_EQ(box.GetComponent<Tweener>(), nullptr);
}

TEST_F(TweenerTest, UpdateListenersRunBeforeTheTargetMoves) {
    auto& tween = RectTransformAnimationExtensions::AnchorTo(rt, {0, 40, 0}, 1, EasingEquations::Linear);
    std::vector<float> seen;
    auto sub = tween.updateEvent.Subscribe([&](EasingControl&) { seen.push_back(rt.anchoredPosition().y); });
    Frames(2);
    // The listener sees the position left by the previous frame: 0 then 10, while the box itself
    // has reached 20 after the second.
    EXPECT_EQ(seen, (std::vector<float>{0, 10}));
    EXPECT_FLOAT_EQ(rt.anchoredPosition().y, 20);
}

TEST_F(TweenerTest, ExtensionsStartFromTheCurrentValueAndRunSideBySide) {
    // Starting values differ from the defaults so that a tween starting from identity is caught:
    // scale would then read 1.75 instead of 2.5 after one frame, and rotation 90 instead of 135.
    rt.SetLocalScale({2, 2, 2});
    rt.SetLocalRotationZ(90);
    TransformAnimationExtensions::ScaleTo(rt, {4, 4, 4}, 1, EasingEquations::Linear);
    TransformAnimationExtensions::RotateToLocal(rt, {0, 0, 180}, 0.5f, EasingEquations::Linear);
    auto& move = TransformAnimationExtensions::MoveToLocal(rt, {50, 0, 0});
    // Opts this tween out of self-removal, so it remains on the box, stopped, after the other two
    // are gone.
    move.destroyOnComplete = false;
    Frames(1);
    EXPECT_FLOAT_EQ(rt.localScale().x, 2.5f);
    EXPECT_FLOAT_EQ(rt.localRotationZ(), 135);
    Frames(3);
    EXPECT_FLOAT_EQ(rt.localScale().x, 4);
    EXPECT_FLOAT_EQ(rt.localRotationZ(), 180);
    EXPECT_NEAR(rt.localPosition().x, 50, 1e-3);
    ASSERT_EQ(box.GetComponents<Tweener>().size(), 1u);  // the move kept itself
    EXPECT_EQ(box.GetComponent<Tweener>()->playState(), EasingControl::PlayState::Stopped);
}

TEST_F(TweenerTest, MoveToReachesTheWorldPosition) {
    const engine::Vector3 start = rt.position();
    TransformAnimationExtensions::MoveTo(rt, {start.x + 30, start.y - 10, 0}, 0.5f);
    Frames(2);
    EXPECT_NEAR(rt.position().x, start.x + 30, 1e-3);
    EXPECT_NEAR(rt.position().y, start.y - 10, 1e-3);
}

TEST_F(TweenerTest, ColorTweenPulsesAlphaOncePerSecond) {
    auto& image = box.AddComponent<engine::Image>();
    image.SetColor({1, 0, 0, 1});
    box.AddComponent<ColorTween>();
    // Samples a quarter second apart: alpha swings between 0.4 and 0.9 around 0.65, and the fifth
    // sample repeats the first. The image's own alpha of 1 is overridden, while red is untouched.
    const float expected[] = {0.65f, 0.9f, 0.65f, 0.4f, 0.65f};
    for (float alpha : expected) {
        Frames(1);
        EXPECT_NEAR(image.color().a, alpha, 1e-4);
        EXPECT_FLOAT_EQ(image.color().r, 1);
    }
}

TEST_F(TweenerTest, PostiontweenGoesThereAndBackForever) {
    auto& tween = box.AddComponent<Postiontween>();
    tween.targetPos = {40, 0, 0};
    // At 0.5 one leg takes half a second, which is two frames here. The third leg shows that the
    // motion repeats after returning to the start.
    tween.speed = 0.5f;
    Frames(2, 0.25f);
    EXPECT_NEAR(rt.anchoredPosition().x, 40, 1e-3);
    Frames(2, 0.25f);
    EXPECT_NEAR(rt.anchoredPosition().x, 0, 1e-3);
    Frames(2, 0.25f);
    EXPECT_NEAR(rt.anchoredPosition().x, 40, 1e-3);
}

}  // namespace
}  // namespace game
