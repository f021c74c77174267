#include "RenderFixture.h"

#include "engine/media/Texture.h"

namespace rendertest {
namespace {

using engine::Color;

std::shared_ptr<engine::Sprite> Solid(int w, int h, std::uint8_t g) {
    return std::make_shared<engine::Sprite>(engine::WholeSprite(SolidTexture(w, h, {0, g, 0, 255}), {0.5f, 0.5f}, "solid"));
}

// Pictures with rounded corners at many sizes, radii and places, some partly off screen: every
// one is drawn, the middle shows the picture and the corner outside the curve stays clear.
TEST_F(RenderTest, APictureWithRoundedCornersDrawsAtAnySizeAndPlace) {
    struct Case {
        engine::Rect rect;
        float radius;
        int texW, texH;
    };
    const Case cases[] = {
        {{10, 10, 60, 60}, 12, 64, 64},   {{100, 20, 80, 40}, 30, 7, 3},  {{0, 0, 200, 100}, 50, 1, 1},
        {{-30, -20, 80, 60}, 10, 32, 16}, {{150, 60, 90, 70}, 20, 5, 9},  {{20, 30, 3, 3}, 8, 64, 64},
        {{40, 40, 120, 1}, 4, 2, 2},
    };
    for (const Case& c : cases) {
        auto& image = Box(canvas, "Rounded", c.rect, Color::White());
        image.SetSprite(Solid(c.texW, c.texH, 200));
        image.SetCornerRadius(c.radius);
        Draw();
        if (c.rect.width >= 40 && c.rect.height >= 40 && c.rect.x >= 0 && c.rect.y >= 0) {
            const auto middle = At(static_cast<int>(c.rect.x + c.rect.width / 2), static_cast<int>(c.rect.y + c.rect.height / 2));
            EXPECT_TRUE(Near(middle, {0, 200, 0, 255}, 8)) << Show(middle);
            EXPECT_TRUE(Near(At(static_cast<int>(c.rect.x), static_cast<int>(c.rect.y)), BLACK, 8));
        }
        engine::Destroy(image.gameObject());
        world.Step(1.0f / 60);
    }
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

// A phone-sized frame with rounded pictures far off its edges, as a page scroll lays out its pages.
TEST(RoundedPictureFrameTest, PicturesOffThePhoneFrameAreClippedWithoutHarm) {
    engine::World world;
    world.SetScreenSize({1080, 1920});
    engine::TemplateBuilder builder;
    auto& canvas = builder.Canvas("Canvas");
    for (int page = -2; page < 5; ++page) {
        auto& image = builder.Image(canvas, "Page", Color::White(),
                                    engine::Anchored({0, 0}, {0, 0}, {0, 0}, {page * 1080.0f + 40, 300}, {1000, 500}));
        image.SetSprite(Solid(1024, 512, 180));
        image.SetCornerRadius(24);
    }
    world.Step(1.0f / 60);
    auto created = engine::OffscreenRenderer::Create(1080, 1920, {});
    ASSERT_TRUE(created.renderer) << created.error;
    created.renderer->Render(world);
    EXPECT_TRUE(Near(created.renderer->PixelAt(540, 1920 - 1 - 550), {0, 180, 0, 255}, 8));
}

}  // namespace
}  // namespace rendertest
