#include "RenderFixture.h"

#include "engine/media/Texture.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/RawImage.h"

namespace rendertest {
namespace {

using engine::Color;

void Paint(engine::Texture& t, engine::Rgba32 c) {
    for (std::size_t i = 0; i + 3 < t.pixels.size(); i += 4) {
        t.pixels[i] = c.r;
        t.pixels[i + 1] = c.g;
        t.pixels[i + 2] = c.b;
    }
}

class RenderRewrittenTextureTest : public RenderTest {
protected:
    engine::RawImage& Picture(std::shared_ptr<engine::Texture> texture) {
        auto& object = builder.Object(canvas, "Picture");
        engine::ApplyLayout(object.transform(), engine::Stretch());
        auto& raw = object.AddComponent<engine::RawImage>();
        raw.SetTexture(std::move(texture));
        return raw;
    }
};

// A texture rewritten in place shows its new pixels once its version is raised, in a full
// draw and in a draw of what changed; without the raise the old upload stays.
TEST_F(RenderRewrittenTextureTest, ARaisedVersionIsUploadedAgain) {
    const auto texture = SolidTexture(8, 8, RED);
    Picture(texture);
    Draw();
    ASSERT_TRUE(Near(At(100, 50), RED)) << Show(At(100, 50));

    Paint(*texture, GREEN);
    ++texture->version;
    EXPECT_TRUE(renderer->RenderChanged(world));  // the frame counts as changed
    EXPECT_TRUE(Near(At(100, 50), GREEN)) << Show(At(100, 50));

    Paint(*texture, BLUE);
    ++texture->version;
    Draw();
    EXPECT_TRUE(Near(At(100, 50), BLUE)) << Show(At(100, 50));

    Paint(*texture, WHITE);  // no raise: the pixels drawn are the ones uploaded
    Draw();
    EXPECT_TRUE(Near(At(100, 50), BLUE)) << Show(At(100, 50));
}

// The video stand-in draws each frame into the one texture it shows: the band moves on screen.
TEST_F(RenderRewrittenTextureTest, AVideoFrameDrawnShowsOnScreen) {
    auto& object = builder.Object(canvas, "Video");
    auto& player = object.AddComponent<engine::VideoPlayer>();
    player.url = "clip.mp4";
    player.clipLength = 1;
    const std::shared_ptr<engine::Texture> frame = player.texture();
    ASSERT_TRUE(frame);
    Picture(frame);
    player.Play();
    Draw();
    // The band (light) sits at the left edge at the start; half-way it lies near the middle.
    const engine::Rgba32 middleAtStart = At(W / 2 - 3, H / 2);
    const std::uint64_t version = frame->version;
    for (int i = 0; i < 29; ++i) world.Step(1.0f / 60);
    Draw();
    EXPECT_GT(frame->version, version);
    EXPECT_EQ(player.texture(), frame);
    EXPECT_LT(middleAtStart.r, 120) << Show(middleAtStart);
    EXPECT_GT(At(W / 2 - 3, H / 2).r, 160) << Show(At(W / 2 - 3, H / 2));
}

}  // namespace
}  // namespace rendertest
