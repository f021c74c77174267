/*
 * Checks images that are sliced or turned, and how a button's state changes its look and causes a
 * redraw. Sprites are built in memory from known colours, so the expected pixel at a probe can be
 * worked out from the layout. The button tests share a fixture with a grey face and a white label,
 * and drive it through the current event system. A change of state is read from the frame drawn
 * after it.
 */
#include "RenderFixture.h"

#include "engine/media/Texture.h"
#include "engine/render/FrameSignature.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace rendertest {
namespace {

using engine::Color;
using engine::Image;

// A square of side pixels: a frame of edge pixels in red around green.
std::shared_ptr<engine::Sprite> Framed(int side, int edge) {
    auto t = std::make_shared<engine::Texture>();
    t->width = t->height = side;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // With side 6 and edge 2, columns and rows 0, 1, 4 and 5 are red, which leaves a green
            // middle of 2 x 2.
            const bool rim = x < edge || y < edge || x >= side - edge || y >= side - edge;
            t->pixels.insert(t->pixels.end(), {static_cast<std::uint8_t>(rim ? 255 : 0),
                                               static_cast<std::uint8_t>(rim ? 0 : 255), 0, 255});
        }
    return std::make_shared<engine::Sprite>(engine::WholeSprite(t, {0.5f, 0.5f}, "framed"));
}

const std::map<char, engine::Rgba32> TURN_KEY = {{'R', RED}, {'G', GREEN}, {'.', BLACK}, {'B', BLUE}, {'W', WHITE}};

// Row(20, 0) is a full red row of 40, and Row(2, 36) has two red pixels at each end of the green;
// both are as wide as the sliced box.
std::string Row(int red, int green) { return std::string(red, 'R') + std::string(green, 'G') + std::string(red, 'R'); }

TEST_F(RenderTest, ASlicedImageKeepsItsEdgesAndStretchesTheMiddle) {
    struct Case {
        float scale;
        int edge;  // on screen
    };
    for (const Case c : {Case{1, 2}, Case{2, 4}}) {
        auto& image = Box(canvas, "Sliced", {10, 10, 40, 20}, Color::White());
        image.SetSprite(Framed(6, 2));
        image.SetType(Image::Type::Sliced);
        image.SetSliceBorder({2, 2, 2, 2});
        image.SetSliceScale(c.scale);
        Draw();
        // The border on screen is the 2 texels times the slice scale. At scale 2 that makes 4 red
        // rows, 12 rows of 4 red, 32 green and 4 red, and 4 red rows, which add up to the box's
        // 20.
        std::vector<std::string> picture(static_cast<std::size_t>(c.edge), Row(20, 0));
        for (int i = 0; i < 20 - 2 * c.edge; ++i) picture.push_back(Row(c.edge, 40 - 2 * c.edge));
        picture.insert(picture.end(), static_cast<std::size_t>(c.edge), Row(20, 0));
        EXPECT_TRUE(Matches(10, 29, picture, TURN_KEY, 3)) << "scale " << c.scale;
        world.DestroyNow(image.gameObject());
    }
}

// A bubble around an endless text: a sliced, half-transparent patch millions of pixels tall is
// drawn through the part on screen only (the renderer would stage a scaled copy at full size).
TEST_F(RenderTest, AHugeSlicedPatchDrawsOnlyWhatIsOnScreen) {
    // The patch runs from y -5000000 to 5000000, so its top and bottom edges are far off screen
    // and only the middle and the side edges show. Half alpha over black gives 128.
    auto& image = Box(canvas, "Bubble", {10, -5000000, 40, 10000000}, Color{1, 1, 1, 0.5f});
    image.SetSprite(Framed(6, 2));
    image.SetType(Image::Type::Sliced);
    image.SetSliceBorder({2, 2, 2, 2});
    Draw();
    EXPECT_TRUE(Near(At(30, 50), {0, 128, 0, 255}, 8)) << Show(At(30, 50));  // the middle, green
    EXPECT_TRUE(Near(At(11, 50), {128, 0, 0, 255}, 8)) << Show(At(11, 50));  // its left edge, red
    EXPECT_TRUE(Near(At(60, 50), BLACK)) << Show(At(60, 50));
}

TEST_F(RenderTest, ATurnedNodeTurnsItsChildrenAboutItsPivot) {
    auto& bar = Box(canvas, "Bar", {80, 45, 40, 10}, Color{1, 0, 0, 1});
    Box(bar.gameObject(), "Tip", {30, 0, 10, 10}, Color{0, 1, 0, 1});
    bar.transform().SetPivot({0.5f, 0.5f});
    // The anchored position says where the pivot lies, so with the pivot in the middle it has to
    // name the box's centre: 80 + 20 and 45 + 5. The bar then turns on the spot.
    bar.transform().SetAnchoredPosition({100, 50});
    bar.transform().SetLocalRotationZ(90);  // counter-clockwise: the right end goes up
    Draw();
    EXPECT_TRUE(Near(At(100, 55), RED)) << Show(At(100, 55));
    // The tip took up the last 10 pixels on the right, x 110 to 119. After the quarter turn it is
    // the top of the bar, y 60 to 70.
    EXPECT_TRUE(Near(At(100, 67), GREEN)) << Show(At(100, 67));
    EXPECT_TRUE(Near(At(100, 32), RED)) << Show(At(100, 32));
    // Both side probes lay on the bar before the turn and are bare after it.
    EXPECT_TRUE(Near(At(115, 50), BLACK)) << Show(At(115, 50));
    EXPECT_TRUE(Near(At(85, 50), BLACK)) << Show(At(85, 50));
}

TEST_F(RenderTest, ATurnedPictureKeepsItsTexelsInPlace) {
    // Quadrants of 2 x 2 texels (SDL's triangles sample a texture of 2 x 2 wrongly).
    auto t = std::make_shared<engine::Texture>();
    t->width = t->height = 4;
    // Every colour is written twice in a row and each row twice, which gives 4 x 4 texels from the
    // top down.
    for (const auto& row : {std::vector{RED, GREEN}, std::vector{BLUE, WHITE}})
        for (int line = 0; line < 2; ++line)
            for (const auto& c : row)
                for (int k = 0; k < 2; ++k) t->pixels.insert(t->pixels.end(), {c.r, c.g, c.b, c.a});
    auto& image = Box(canvas, "Turned", {0, 0, 40, 40}, Color::White());
    image.SetSprite(std::make_shared<engine::Sprite>(engine::WholeSprite(t, {0.5f, 0.5f}, "quadrants")));
    image.transform().SetPivot({0.5f, 0.5f});
    image.transform().SetAnchoredPosition({60, 50});
    // Half a turn about the centre (60, 50) swaps opposite corners, so a mirrored picture would
    // fail: it would keep one of the corners on its old side.
    image.transform().SetLocalRotationZ(180);
    Draw();
    EXPECT_TRUE(Near(At(70, 40), RED, 20)) << Show(At(70, 40));    // red was top-left
    EXPECT_TRUE(Near(At(50, 60), WHITE, 20)) << Show(At(50, 60));  // white was bottom-right
    EXPECT_TRUE(Near(At(50, 40), GREEN, 20)) << Show(At(50, 40));  // green was top-right
}

class ControlLookTest : public RenderTest {
protected:
    // The face covers x 20 to 119 and y 10 to 89. The label is its child and lies around the same
    // centre, (70, 50), where the tests press.
    ControlLookTest() {
        image = &Box(canvas, "Button", {20, 10, 100, 80}, Color{0.5f, 0.5f, 0.5f, 1});
        button = &image->gameObject().AddComponent<engine::Button>();
        button->targetGraphic = image;
        Box(image->gameObject(), "Label", {40, 30, 20, 20}, Color{1, 1, 1, 1});
    }
    // Borrowed pointers to the two components on the button's object; the object must outlive
    // their use.
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(ControlLookTest, APressShrinksAndDarkensTheControlAndWhatIsOnIt) {
    Draw();
    EXPECT_TRUE(Near(At(21, 50), {128, 128, 128, 255})) << Show(At(21, 50));
    engine::EventSystem::current().PointerDown({70, 50});
    Draw();
    // The face shrinks towards its centre at x 70. The probe at x 21 is 49 away and falls off it,
    // while the one at x 30 is 40 away and must still be on it. The colours drop to 80 %: 128 to
    // 102 and 255 to 204.
    EXPECT_TRUE(Near(At(21, 50), BLACK)) << Show(At(21, 50));
    EXPECT_TRUE(Near(At(30, 50), {102, 102, 102, 255})) << Show(At(30, 50));
    EXPECT_TRUE(Near(At(70, 50), {204, 204, 204, 255})) << Show(At(70, 50));  // the label under it too
    engine::EventSystem::current().PointerUp({70, 50});
    Draw();
    EXPECT_TRUE(Near(At(21, 50), {128, 128, 128, 255})) << Show(At(21, 50));
}

TEST_F(ControlLookTest, ADisabledControlIsDimmedAndAHoveredOneLighter) {
    engine::EventSystem::current().PointerMove({70, 50});
    Draw();
    EXPECT_TRUE(Near(At(30, 50), {143, 143, 143, 255})) << Show(At(30, 50));
    // The pointer leaves the button first, so the hover's lighter shade does not mix into the
    // disabled look.
    engine::EventSystem::current().PointerMove({190, 95});
    button->SetInteractable(false);
    Draw();
    EXPECT_TRUE(Near(At(30, 50), {90, 90, 90, 255})) << Show(At(30, 50));      // 128 at 70 %
    // The dimming works as transparency: 70 % of the label's 255 plus 30 % of the face's 90 is
    // about 205.
    EXPECT_TRUE(Near(At(70, 50), {205, 205, 205, 255})) << Show(At(70, 50));  // a picture on it dimmed over the dimmed face
}

TEST_F(ControlLookTest, OnlyAChangedFrameIsDrawnAgain) {
    Draw();
    EXPECT_FALSE(renderer->RenderIfChanged(world));
    // Time passing alone is no change, so a still scene is not drawn again.
    world.Step(1.0f / 60);
    EXPECT_FALSE(renderer->RenderIfChanged(world));
    image->SetColor(Color{0, 0, 1, 1});
    EXPECT_TRUE(renderer->RenderIfChanged(world));
    EXPECT_TRUE(Near(At(30, 50), BLUE));
    // The draw just made is the new state to compare with, so the same colour does not count
    // twice.
    EXPECT_FALSE(renderer->RenderIfChanged(world));
    engine::EventSystem::current().PointerDown({70, 50});
    world.Step(1.0f / 60);
    EXPECT_TRUE(renderer->RenderIfChanged(world));
    image->transform().SetLocalRotationZ(10);
    EXPECT_TRUE(renderer->RenderIfChanged(world));
    image->SetCornerRadius(8);
    EXPECT_TRUE(renderer->RenderIfChanged(world));
}

}  // namespace
}  // namespace rendertest
