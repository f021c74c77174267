#include "RenderFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace rendertest {
namespace {

using engine::Color;

// The background is left uncleared only under rows that an opaque fill covers from edge to
// edge: whatever the last frame showed must not show through anywhere else.
TEST_F(RenderTest, NothingOfTheLastFrameShowsWhereTheBackgroundIsSkipped) {
    auto& cover = Box(canvas, "Cover", {0, 0, W, H}, Color::White()).gameObject();
    Draw();
    ASSERT_TRUE(Near(At(100, 50), WHITE));
    cover.SetActive(false);
    Box(canvas, "Top", {0, 80, W, 20}, Color{1, 0, 0, 1});              // rows 80..99
    Box(canvas, "Below", {0, 60, W, 18}, Color{1, 0, 0, 1});            // rows 60..77: a gap of two above
    Box(canvas, "Faint", {0, 40, W, 10}, Color{0, 0, 1, 0.5f});         // translucent: the background beneath
    auto& faded = Box(canvas, "Faded", {0, 30, W, 6}, Color{0, 1, 0, 1});
    faded.gameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    auto& window = Box(canvas, "Window", {0, 0, W / 2, 20}, Color{0, 0, 0, 0}).gameObject();
    window.AddComponent<engine::RectMask2D>();
    Box(window, "Clipped", {0, 0, W, 20}, Color{1, 0, 0, 1});           // shows on the left half only
    Box(canvas, "Short", {10, 22, W - 20, 4}, Color{1, 0, 0, 1});       // not edge to edge
    Draw();
    EXPECT_TRUE(Near(At(100, 90), RED)) << Show(At(100, 90));
    EXPECT_TRUE(Near(At(100, 78), BLACK)) << Show(At(100, 78));
    EXPECT_TRUE(Near(At(100, 79), BLACK)) << Show(At(100, 79));
    EXPECT_TRUE(Near(At(100, 70), RED)) << Show(At(100, 70));
    EXPECT_TRUE(Near(At(100, 55), BLACK)) << Show(At(100, 55));
    EXPECT_TRUE(Near(At(100, 45), {0, 0, 128, 255})) << Show(At(100, 45));
    EXPECT_TRUE(Near(At(100, 33), {0, 128, 0, 255})) << Show(At(100, 33));
    EXPECT_TRUE(Near(At(50, 10), RED)) << Show(At(50, 10));
    EXPECT_TRUE(Near(At(150, 10), BLACK)) << Show(At(150, 10));
    EXPECT_TRUE(Near(At(5, 24), BLACK)) << Show(At(5, 24));
    EXPECT_TRUE(Near(At(100, 24), RED)) << Show(At(100, 24));
}

}  // namespace
}  // namespace rendertest
