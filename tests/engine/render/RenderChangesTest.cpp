#include "RenderFixture.h"

#include "engine/media/Texture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace rendertest {
namespace {

using engine::Color;

// A picture of w x h pixels, each a different colour, so a shifted or scaled row shows.
std::shared_ptr<engine::Sprite> Pattern(int w, int h) {
    auto t = std::make_shared<engine::Texture>();
    t->width = w;
    t->height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->pixels.insert(t->pixels.end(), {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                                               static_cast<std::uint8_t>((x + y) * 3), 255});
    return std::make_shared<engine::Sprite>(engine::WholeSprite(t, {0.5f, 0.5f}, "pattern"));
}

// Where two frames differ, at most a few places named.
::testing::AssertionResult SameFrames(const engine::OffscreenRenderer& a, const engine::OffscreenRenderer& b) {
    std::string wrong;
    int misses = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const engine::Rgba32 p = a.PixelAt(x, y), q = b.PixelAt(x, y);
            if (p.r == q.r && p.g == q.g && p.b == q.b) continue;
            if (++misses <= 5)
                wrong += " (" + std::to_string(x) + "," + std::to_string(y) + ") " + Show(p) + " vs " + Show(q);
        }
    if (misses == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << misses << " pixels differ:" << wrong;
}

class RenderChangesTest : public RenderTest {
protected:
    // A screen of overlapping pieces: a rounded panel with a shadow and a stroke, a stretched
    // picture, a gradient, a label and a masked strip; the moving box passes over all of them.
    void BuildScene() {
        auto& panel = Box(canvas, "Panel", {8, 6, 150, 80}, Color{0.2f, 0.3f, 0.6f, 0.9f});
        panel.SetCornerRadius(14);
        panel.SetShadow({Color{0, 0, 0, 0.6f}, {0, -4}, 8});
        panel.SetStroke({2, Color{1, 1, 0, 1}});
        Box(canvas, "Picture", {30, 20, 90, 50}, Color{1, 1, 1, 0.8f}).SetSprite(Pattern(37, 23));
        Box(canvas, "Ramp", {120, 0, 60, 100}, Color::White())
            .SetGradient(engine::Gradient::Vertical(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}));
        auto& label = builder.Text(canvas, "Label", "MOVING ON",
                                   engine::Anchored({0, 0}, {0, 0}, {0, 0}, {20, 60}, {140, 30}));
        label.SetColor(Color::White());
        auto& strip = Box(canvas, "Strip", {0, 0, 110, 30}, Color{0.1f, 0.6f, 0.1f, 1});
        strip.gameObject().AddComponent<engine::RectMask2D>();
        auto& inside = Box(strip.gameObject(), "Inside", {-20, 5, 90, 40}, Color::White());
        inside.SetSprite(Pattern(16, 16));
        inside.SetCornerRadius(6);
        mover = &Box(canvas, "Mover", {0, 0, 24, 18}, Color{1, 0.5f, 0, 0.7f});
        mover->SetCornerRadius(5);
        mover->SetShadow({Color{0, 0, 0, 0.5f}, {3, -3}, 4});
    }

    // A frame of the screen's size times the options' pixel scale.
    std::unique_ptr<engine::OffscreenRenderer> Fresh(const engine::RenderOptions& options = {}) {
        auto created = engine::OffscreenRenderer::Create(static_cast<int>(W * options.pixelScale),
                                                         static_cast<int>(H * options.pixelScale), options);
        EXPECT_TRUE(created.renderer) << created.error;
        return std::move(created.renderer);
    }

    void MoveTo(float x, float y) {
        mover->transform().SetAnchoredPosition({x, y});
        world.Step(1.0f / 60);
    }

    // Moves the box along a path over everything, drawing only what changed each time, and
    // compares each frame with a full draw of the same moment.
    void ExpectRedrawsMatchFullDraws(const engine::RenderOptions& options) {
        auto partial = Fresh(options);
        EXPECT_TRUE(partial->RenderChanged(world));  // the first draw is a whole one
        const engine::Vector2 path[] = {{5, 5}, {37, 12}, {61, 40}, {99, 58}, {131, 77}, {170, 30}, {-10, 90}, {80, 3}};
        for (const engine::Vector2& at : path) {
            MoveTo(at.x, at.y);
            EXPECT_TRUE(partial->RenderChanged(world));
            auto whole = Fresh(options);
            whole->Render(world);
            EXPECT_TRUE(SameFrames(*partial, *whole)) << "with the box at " << at.x << "," << at.y;
        }
        // Gone and back: the hole it leaves is filled as well.
        mover->gameObject().SetActive(false);
        world.Step(1.0f / 60);
        EXPECT_TRUE(partial->RenderChanged(world));
        auto whole = Fresh(options);
        whole->Render(world);
        EXPECT_TRUE(SameFrames(*partial, *whole));
    }

    engine::Image* mover = nullptr;
};

// Drawing only what changed leaves the frame as a full draw of the same moment would (with
// pictures kept scaled, as the window draws: a picture cut at the edge of what is drawn again
// is then copied pixel for pixel).
TEST_F(RenderChangesTest, ARedrawOfWhatChangedMatchesAFullDraw) {
    BuildScene();
    world.Step(1.0f / 60);
    engine::RenderOptions kept;
    kept.keepScaledCopies = true;
    ExpectRedrawsMatchFullDraws(kept);
}

// As a window draws the canvas at its own size: the changed boxes are found in its pixels.
TEST_F(RenderChangesTest, ARedrawAtAnotherPixelScaleMatchesAFullDraw) {
    BuildScene();
    world.Step(1.0f / 60);
    engine::RenderOptions kept;
    kept.keepScaledCopies = true;
    kept.pixelScale = 0.5f;
    ExpectRedrawsMatchFullDraws(kept);
}

TEST_F(RenderChangesTest, AStillFrameIsNotDrawnAgain) {
    BuildScene();
    world.Step(1.0f / 60);
    auto renderer = Fresh();
    EXPECT_TRUE(renderer->RenderChanged(world));
    world.Step(1.0f / 60);
    EXPECT_FALSE(renderer->RenderChanged(world));
    mover->SetColor(Color{0, 1, 1, 1});
    world.Step(1.0f / 60);
    EXPECT_TRUE(renderer->RenderChanged(world));
    // Another kind of draw in between: the next one draws everything again.
    renderer->Render(world);
    EXPECT_TRUE(renderer->RenderChanged(world));
    EXPECT_FALSE(renderer->RenderChanged(world));
}

// A picture kept scaled (from its second frame on) draws the same pixels as one scaled at each
// copy, where no clip cuts it; a new picture in the same place is shown, not the old one's copy.
TEST_F(RenderChangesTest, PicturesKeptScaledLookTheSame) {
    auto& picture = Box(canvas, "Picture", {13, 9, 151, 77}, Color{1, 1, 1, 0.75f});
    picture.SetSprite(Pattern(45, 31));
    world.Step(1.0f / 60);
    engine::RenderOptions kept;
    kept.keepScaledCopies = true;
    auto once = Fresh(kept), each = Fresh();
    for (int pass = 0; pass < 2; ++pass) {
        once->Render(world);
        each->Render(world);
        EXPECT_TRUE(SameFrames(*once, *each)) << "pass " << pass;
    }
    picture.SetSprite(Pattern(9, 5));
    world.Step(1.0f / 60);
    for (int pass = 0; pass < 2; ++pass) {
        once->Render(world);
        each->Render(world);
        EXPECT_TRUE(SameFrames(*once, *each)) << "new picture, pass " << pass;
    }
}

}  // namespace
}  // namespace rendertest
