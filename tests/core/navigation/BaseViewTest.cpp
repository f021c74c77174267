/*
 * Checks how a screen is shown and hidden and how its VIP skin is put on. Time moves only when a
 * test steps the world, so each check can look at the state before, during and after a transition.
 * The VIP tests build a screen with both sets of images, convert it at once or as a fade, and read
 * alpha, text colour and sprite. The start hook runs in the first step, so whatever it should see
 * has to be in place before that.
 */
#include "src/core/navigation/BaseView.h"
#include "src/core/navigation/MosvalBase.h"
#include "src/core/navigation/NavigationServices.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace game::testing {
namespace {

// A tenth of a second per frame makes frame counts easy to read as time: 25 frames are 2.5 s.
constexpr float FRAME = 0.1f;

class ViewTest : public ::testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(FRAME);
    }
    engine::World world;
};

TEST_F(ViewTest, ShowAndHideEachTakeOneFrameWithoutInputMeanwhile) {
    auto& go = engine::GameObject::Create("Screen");
    auto& view = go.AddComponent<BaseView>();
    ASSERT_TRUE(view.canvasGroup);  // added when the template has none
    EXPECT_EQ(view.parentObject.get(), &go);
    // Switched off so that the active check after Show proves that Show itself activates the
    // object.
    go.SetActive(false);

    int shown = 0;
    view.Show([&](BaseView& v) {
        ++shown;
        EXPECT_EQ(&v, &view);
    });
    EXPECT_TRUE(go.activeSelf());
    EXPECT_FALSE(view.canvasGroup->interactable());
    // Right after the call the object is active, but it is neither visible nor open to input. Both
    // follow with the next frame, together with the callback.
    EXPECT_FALSE(view.IsVisible);
    Step();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(view.IsVisible);
    EXPECT_TRUE(view.canvasGroup->interactable());

    int hidden = 0;
    view.Hide([&](BaseView&) { ++hidden; });
    EXPECT_FALSE(view.canvasGroup->interactable());
    // The object stays active until the frame has passed; only then is it switched off and the
    // callback run.
    EXPECT_TRUE(go.activeSelf());
    Step();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(view.IsVisible);
    EXPECT_FALSE(go.activeSelf());
    // Extra frames to catch a callback that would fire more than once.
    Step(3);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(ViewTest, TemplateCanvasGroupIsKept) {
    auto& go = engine::GameObject::Create("Screen");
    // Added before the view, as a template would have it, so the view has to find this group
    // instead of making a second one.
    auto& group = go.AddComponent<engine::CanvasGroup>();
    auto& view = go.AddComponent<BaseView>();
    EXPECT_EQ(view.canvasGroup.get(), &group);
    EXPECT_EQ(go.GetComponents<engine::CanvasGroup>().size(), 1u);
}

// A VIP screen with two image pairs, a recoloured text and a swapped sprite.
class VipTest : public ViewTest {
protected:
    VipTest() {
        auto& go = engine::GameObject::Create("VipScreen");
        // The lists are filled after the component is added but before the first Step(), so its
        // start hook finds them complete.
        view = &go.AddComponent<MosvalBase>();
        for (int i = 0; i < 2; ++i) {
            view->vipImages.emplace_back(&Image(go, "Vip"));
            view->regularImages.emplace_back(&Image(go, "Regular"));
        }
        text = &engine::GameObject::Create("Label", &go).AddComponent<engine::Text>();
        view->vipText.emplace_back(text);
        swapped = &Image(go, "Swapped");
        view->replaceImages.emplace_back(swapped);
        vipSource = &Image(go, "VipSource");
        // Two separate sprite objects, so comparing pointers tells which source was used.
        vipSource->SetSprite(std::make_shared<engine::Sprite>());
        regularSource = &Image(go, "RegularSource");
        regularSource->SetSprite(std::make_shared<engine::Sprite>());
        // regularTextures stays empty here, because the sprite swap depends on it; a test that
        // wants the swap adds the regular source itself.
        view->vipTextures.emplace_back(vipSource);
        Step();  // the start hook applies the regular skin
    }
    static engine::Image& Image(engine::GameObject& parent, const char* name) {
        auto& image = engine::GameObject::Create(name, &parent).AddComponent<engine::Image>();
        // Starts disabled, so the enabled() check after a conversion shows that the conversion
        // switched the image on.
        image.SetEnabled(false);
        return image;
    }
    float VipAlpha(int i) const { return view->vipImages[static_cast<size_t>(i)]->color().a; }
    float RegularAlpha(int i) const { return view->regularImages[static_cast<size_t>(i)]->color().a; }

    MosvalBase* view = nullptr;
    engine::Text* text = nullptr;
    engine::Image* swapped = nullptr;
    engine::Image* vipSource = nullptr;
    engine::Image* regularSource = nullptr;
};

TEST_F(VipTest, ConvertWithoutAnimationAppliesTheSkinAtOnce) {
    // With a source in both lists the swap can take place: the VIP sprite on the way in, the
    // regular one on the way back.
    view->regularTextures.emplace_back(regularSource);
    view->ConvertToVIP(true, false);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(view->vipImages[static_cast<size_t>(i)]->enabled());
        EXPECT_FLOAT_EQ(VipAlpha(i), 1);
        EXPECT_FLOAT_EQ(RegularAlpha(i), 0);
    }
    EXPECT_EQ(text->color(), engine::Color::FromBytes(83, 34, 1, 255));
    EXPECT_EQ(swapped->sprite(), vipSource->sprite());

    view->ConvertToVIP(false, false);
    EXPECT_FLOAT_EQ(VipAlpha(0), 0);
    EXPECT_FLOAT_EQ(RegularAlpha(0), 1);
    EXPECT_EQ(text->color(), engine::Color::FromBytes(56, 60, 67, 255));
    EXPECT_EQ(swapped->sprite(), regularSource->sprite());
}

TEST_F(VipTest, NoSpriteIsSwappedWithoutRegularTextures) {
    view->ConvertToVIP(true, false);
    // The image never had a sprite, so null means it was left alone although a VIP source is
    // present.
    EXPECT_EQ(swapped->sprite(), nullptr);
}

TEST_F(VipTest, AnimatedConvertCrossFadesInFiveSeconds) {
    view->ConvertToVIP(true, true);
    // The fade's first step runs at once, from transparent VIP art.
    EXPECT_LT(VipAlpha(0), 0.1f);
    EXPECT_GT(RegularAlpha(0), 0.9f);
    Step(25);  // 2.5 s
    // 2.5 s of 5 s is half way. One frame moves the alpha by 0.1 / 5 = 0.02, so the tolerance of
    // 0.03 allows the fade to be one frame ahead or behind.
    EXPECT_NEAR(VipAlpha(1), 0.5f, 0.03f);
    EXPECT_NEAR(RegularAlpha(1), 0.5f, 0.03f);
    // 25 + 26 = 51 frames, or 5.1 s: one frame past the end, so rounding in the summed time cannot
    // leave the fade unfinished.
    Step(26);
    EXPECT_FLOAT_EQ(VipAlpha(0), 1);
    EXPECT_FLOAT_EQ(RegularAlpha(1), 0);

    view->ConvertToVIP(false, true);
    // The way back starts from full VIP art and takes the same 5 s, hence 51 frames again.
    EXPECT_GT(VipAlpha(0), 0.9f);
    Step(51);
    EXPECT_FLOAT_EQ(VipAlpha(0), 0);
    EXPECT_FLOAT_EQ(RegularAlpha(0), 1);
}

TEST_F(VipTest, StartTakesTheVipManagersStatus) {
    auto& services = NavigationServices::Current();
    // Has to be set before the Step() in which the second view starts, since its start hook asks
    // for the status.
    services.isUserVIPEnabled = [] { return true; };
    auto& go = engine::GameObject::Create("Second");
    auto& second = go.AddComponent<MosvalBase>();
    second.vipImages.emplace_back(&Image(go, "Vip"));
    Step();
    EXPECT_TRUE(second.isVIPEnabled);
    // ConvertToVIP is not called in this test, so the visible VIP art comes from the start hook
    // alone.
    EXPECT_FLOAT_EQ(second.vipImages[0]->color().a, 1);
    // The services outlive this test and ViewTest does not reset them; a hook left in place would
    // start later views as VIP. The EXPECT checks above do not leave the test on failure, so this
    // line is still reached.
    services.isUserVIPEnabled = nullptr;
}

}  // namespace
}  // namespace game::testing
