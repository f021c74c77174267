/*
 * Checks how a tree of objects becomes a frame: what is drawn, in which order, how faded, and
 * clipped by what. It also covers partly filled images, sprites, raw images and meshes. Tests
 * build boxes and panels under the shared canvas, draw, and probe single pixels, mostly where two
 * rules would give different colours. Positions count from the parent's lower-left corner with y
 * upwards, whereas texture data is written from the top row down, so several tests also guard
 * against an upside-down picture.
 */
#include "RenderFixture.h"

#include "engine/media/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"

namespace rendertest {
namespace {

using engine::Color;
using engine::Image;

// A texture of w x h pixels given row by row from the top.
std::shared_ptr<engine::Texture> MakeTexture(int w, int h, const std::vector<engine::Rgba32>& rows) {
    auto t = std::make_shared<engine::Texture>();
    t->width = w;
    t->height = h;
    // The colours are copied as they come, four bytes each, so the caller has to pass w times h of
    // them.
    for (const auto& c : rows) t->pixels.insert(t->pixels.end(), {c.r, c.g, c.b, c.a});
    return t;
}

// Red top-left, green top-right, blue bottom-left, white bottom-right.
std::shared_ptr<engine::Sprite> Quadrants() {
    // Every call makes a new texture and sprite, so a test may change one sprite's rect without
    // touching another.
    auto texture = MakeTexture(2, 2, {RED, GREEN, BLUE, WHITE});
    return std::make_shared<engine::Sprite>(engine::WholeSprite(texture, {0.5f, 0.5f}, "quadrants"));
}

TEST_F(RenderTest, PanelsDrawTheirColourOverTheBackground) {
    Box(canvas, "Red", {10, 10, 50, 30}, Color{1, 0, 0, 1});
    Box(canvas, "Blue", {100, 50, 20, 20}, Color{0, 0, 1, 1});
    Draw();
    EXPECT_EQ(renderer->width(), W);
    EXPECT_EQ(renderer->height(), H);
    EXPECT_TRUE(Near(At(10, 10), RED));
    // A box from 10 with width 50 and height 30 ends at pixel (59, 39); the next pixel either way
    // is background.
    EXPECT_TRUE(Near(At(59, 39), RED));
    EXPECT_TRUE(Near(At(60, 39), BLACK));  // just past the right edge
    EXPECT_TRUE(Near(At(59, 40), BLACK));  // just past the top edge
    EXPECT_TRUE(Near(At(110, 60), BLUE));
    EXPECT_TRUE(Near(At(150, 90), BLACK));
}

TEST_F(RenderTest, CanvasGroupsMultiplyAlphaDownTheTree) {
    auto& outer = builder.Panel(canvas, "Outer", engine::Stretch());
    outer.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    Box(outer, "Half", {0, 0, 50, 50}, Color::White());
    auto& inner = builder.Panel(outer, "Inner", engine::Stretch());
    // Half of a half leaves a quarter: 255 becomes 64.
    inner.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    Box(inner, "Quarter", {60, 0, 50, 50}, Color::White());
    auto& own = builder.Panel(outer, "Own", engine::Stretch());
    // This group drops the outer group's half, so only the alpha of the box's own colour remains
    // and gives 128. If the outer group still counted, the result would be 64.
    own.AddComponent<engine::CanvasGroup>().SetIgnoreParentGroups(true);
    Box(own, "Full", {120, 0, 50, 50}, Color{1, 1, 1, 0.5f});  // its colour's alpha still counts
    Draw();
    EXPECT_TRUE(Near(At(25, 25), {128, 128, 128, 255})) << Show(At(25, 25));
    EXPECT_TRUE(Near(At(85, 25), {64, 64, 64, 255})) << Show(At(85, 25));
    EXPECT_TRUE(Near(At(145, 25), {128, 128, 128, 255})) << Show(At(145, 25));
}

TEST_F(RenderTest, MasksClipTheirChildren) {
    auto& masked = Box(canvas, "Masked", {20, 20, 40, 40}, Color{0, 0, 1, 1}).gameObject();
    masked.AddComponent<engine::Mask>();
    // The child spans x 0 to 199 on screen, so it sticks out of the mask (x 20 to 59) on both
    // sides, and both are probed.
    Box(masked, "Child", {-20, 0, 200, 10}, Color{1, 0, 0, 1});  // wider than its mask
    auto& window = builder.Panel(canvas, "Window", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {100, 0}, {50, 50}));
    window.AddComponent<engine::RectMask2D>();
    // A fully clear box, so it adds no colour and only its clipping shows. On screen it is x 110
    // to 139 and y 10 to 39, inside the window.
    auto& nested = Box(window, "Nested", {10, 10, 30, 30}, Color{0, 0, 0, 0}).gameObject();
    nested.AddComponent<engine::RectMask2D>();
    Box(nested, "Deep", {-100, -100, 300, 300}, Color{0, 1, 0, 1});  // clipped by both masks
    Draw();
    EXPECT_TRUE(Near(At(30, 22), RED));
    EXPECT_TRUE(Near(At(30, 35), BLUE));  // the mask's own graphic, above the child's band
    EXPECT_TRUE(Near(At(70, 22), BLACK)) << Show(At(70, 22));
    EXPECT_TRUE(Near(At(10, 22), BLACK));
    EXPECT_TRUE(Near(At(120, 20), GREEN));
    // This probe and the next lie inside the window but outside the nested mask, so they turn
    // green if only the outer mask is applied.
    EXPECT_TRUE(Near(At(105, 20), BLACK));
    EXPECT_TRUE(Near(At(145, 45), BLACK));
}

TEST_F(RenderTest, HigherSortingOrderDrawsOnTopWhateverTheTreeOrder) {
    auto& front = builder.Canvas("Front", 5);
    auto& back = builder.Canvas("Back", -1);  // later in the tree, lower in order
    Box(front, "Green", {0, 0, 60, 60}, Color{0, 1, 0, 1});
    Box(back, "Red", {30, 30, 60, 60}, Color{1, 0, 0, 1});
    Box(canvas, "Blue", {50, 0, 100, 40}, Color{0, 0, 1, 1});  // order 0: between them
    // This canvas sits inside the one with the lowest order, but overrides the sorting with 9. Its
    // white box must therefore cover the green one of order 5 at the same place.
    auto& nested = builder.Panel(back, "Nested", engine::Stretch());
    auto& over = nested.AddComponent<engine::Canvas>();
    over.SetOverrideSorting(true);
    over.SetSortingOrder(9);
    Box(nested, "White", {180, 0, 20, 20}, Color::White());
    Box(front, "Under", {180, 0, 20, 20}, Color{0, 1, 0, 1});
    Draw();
    EXPECT_TRUE(Near(At(40, 40), GREEN));
    // All three boxes overlap here, and the highest order, 5, wins. At (80, 35) only blue and red
    // overlap, and 0 beats -1.
    EXPECT_TRUE(Near(At(55, 30), GREEN));
    EXPECT_TRUE(Near(At(80, 35), BLUE));
    EXPECT_TRUE(Near(At(80, 80), RED));
    EXPECT_TRUE(Near(At(190, 10), WHITE));
}

TEST_F(RenderTest, HiddenThingsAreNotDrawn) {
    Box(canvas, "Inactive", {0, 0, 40, 40}, Color{1, 0, 0, 1}).gameObject().SetActive(false);
    auto& parent = builder.Panel(canvas, "Parent", engine::Stretch());
    Box(parent, "UnderInactive", {50, 0, 40, 40}, Color{1, 0, 0, 1});
    parent.SetActive(false);
    Box(canvas, "Disabled", {100, 0, 40, 40}, Color{1, 0, 0, 1}).SetEnabled(false);
    auto& masked = Box(canvas, "HiddenMask", {150, 0, 40, 40}, Color{1, 0, 0, 1}).gameObject();
    // Hiding the mask's graphic must not hide its children: the probe at x 170 is bare, while the
    // child in the corner is drawn.
    masked.AddComponent<engine::Mask>().SetShowMaskGraphic(false);
    Box(masked, "Shown", {0, 0, 10, 10}, Color{0, 1, 0, 1});
    auto& loose = builder.Panel("NoCanvas", engine::Stretch());  // a root without a canvas
    Box(loose, "Loose", {0, 50, 40, 40}, Color{1, 0, 0, 1});
    // The colour has alpha 0, so the box is active and enabled but leaves the background as it is.
    Box(canvas, "Clear", {50, 50, 40, 40}, Color{1, 0, 0, 0});
    Draw();
    for (int x : {20, 70, 120, 170}) EXPECT_TRUE(Near(At(x, 20), BLACK)) << x;
    EXPECT_TRUE(Near(At(155, 5), GREEN));
    EXPECT_TRUE(Near(At(20, 70), BLACK));
    EXPECT_TRUE(Near(At(70, 70), BLACK));
}

TEST_F(RenderTest, FilledImagesShowTheirFillAmount) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        // One point that must be filled and one that must not, as fractions from the lower-left
        // corner.
        engine::Vector2 shown, hidden;  // in 0..1 of the image
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {Image::FillMethod::Horizontal, 1, 0.5f, {0.75f, 0.5f}, {0.25f, 0.5f}},
        {Image::FillMethod::Vertical, 0, 0.3f, {0.5f, 0.15f}, {0.5f, 0.45f}},
        {Image::FillMethod::Vertical, 1, 0.3f, {0.5f, 0.85f}, {0.5f, 0.55f}},
        // Clockwise from the bottom: a quarter turn covers the lower left.
        {Image::FillMethod::Radial360, 0, 0.25f, {0.3f, 0.2f}, {0.7f, 0.2f}},
        {Image::FillMethod::Radial360, 1, 0.25f, {0.8f, 0.2f}, {0.8f, 0.8f}},
        {Image::FillMethod::Radial360, 2, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}},
        {Image::FillMethod::Radial360, 3, 0.25f, {0.2f, 0.8f}, {0.2f, 0.2f}},
        {Image::FillMethod::Horizontal, 0, 0.0f, {2, 2}, {0.02f, 0.5f}},
    };
    for (const Case& c : cases) {
        auto& image = Box(canvas, "Fill", {0, 0, 100, 100}, Color{1, 0, 0, 1});
        image.SetType(Image::Type::Filled);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        Draw();
        const auto at = [&](engine::Vector2 p) { return At(static_cast<int>(p.x * 100), static_cast<int>(p.y * 100)); };
        // A fill amount of 0 shows nothing, so that case gives a point outside the image, (2, 2),
        // and its check is skipped.
        if (c.shown.x <= 1) {
            EXPECT_TRUE(Near(at(c.shown), RED)) << static_cast<int>(c.method) << "/" << c.origin;
        }
        EXPECT_TRUE(Near(at(c.hidden), BLACK)) << static_cast<int>(c.method) << "/" << c.origin;
        // Removed at once, because the next case is drawn at the same place.
        world.DestroyNow(image.gameObject());
    }
}

TEST_F(RenderTest, SpritesDrawTheirTexturePartTheRightWayUp) {
    auto& whole = Box(canvas, "Whole", {0, 0, 100, 100}, Color::White());
    whole.SetSprite(Quadrants());
    auto part = Quadrants();
    // A sprite's rect counts from the bottom, though the texture's data starts with the top row:
    // the texel at (0, 0) is the third one written.
    part->rect = {0, 0, 1, 1};  // the bottom-left texel: blue
    Box(canvas, "Part", {110, 0, 40, 40}, Color::White()).SetSprite(part);
    auto& tinted = Box(canvas, "Tinted", {160, 0, 40, 40}, Color{1, 0, 0, 1});
    tinted.SetSprite(Quadrants());  // white texel times red
    Draw();
    EXPECT_TRUE(Near(At(25, 75), RED));
    EXPECT_TRUE(Near(At(75, 75), GREEN));
    EXPECT_TRUE(Near(At(25, 25), BLUE));
    EXPECT_TRUE(Near(At(75, 25), WHITE));
    EXPECT_TRUE(Near(At(130, 20), BLUE));
    // The probe is in the lower right quarter, where the white texel times the red tint leaves
    // red.
    EXPECT_TRUE(Near(At(190, 10), RED)) << Show(At(190, 10));
}

TEST_F(RenderTest, MalformedTexturesAreLeftOut) {
    auto broken = std::make_shared<engine::Texture>();
    broken->width = 64;
    broken->height = 64;
    // A size of 64 x 64 needs 16384 bytes at four per pixel.
    broken->pixels.resize(16);  // far fewer pixels than the size says
    Box(canvas, "Broken", {0, 0, 50, 50}, Color::White())
        .SetSprite(std::make_shared<engine::Sprite>(engine::WholeSprite(broken, {0.5f, 0.5f}, "broken")));
    auto& raw = builder.Panel(canvas, "Raw", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {60, 0}, {50, 50}))
                    .AddComponent<engine::RawImage>();
    raw.SetTexture(std::make_shared<engine::Texture>());  // empty
    // A sound picture next to the two bad ones shows that they are skipped without stopping the
    // rest of the frame.
    auto& fine = builder.Panel(canvas, "Fine", engine::Anchored({0, 0}, {0, 0}, {0, 0}, {120, 0}, {50, 50}))
                     .AddComponent<engine::RawImage>();
    fine.SetTexture(MakeTexture(2, 2, {RED, GREEN, BLUE, WHITE}));
    fine.SetUvRect({0.5f, 0.5f, 0.5f, 0.5f});  // the top-right texel
    Draw();
    EXPECT_TRUE(Near(At(25, 25), BLACK));
    EXPECT_TRUE(Near(At(85, 25), BLACK));
    EXPECT_TRUE(Near(At(145, 25), GREEN));
}

// A mesh draws only its triangles, each point showing its own place of the picture.
TEST_F(RenderTest, ARawImagesMeshDrawsItsTrianglesWithTheirTexturePlaces) {
    // Each point pairs a place in the panel with a place in the picture, both from 0 to 1 and from
    // the lower-left corner. The panel is 100 pixels square, so 0.1 is 10 pixels.
    const auto mesh = [&](const char* name, float x, std::vector<engine::MeshPoint> points) {
        auto& raw = builder.Panel(canvas, name, engine::Anchored({0, 0}, {0, 0}, {0, 0}, {x, 0}, {100, 100}))
                        .AddComponent<engine::RawImage>();
        // Quadrants of 8 x 8 texels: red top-left, green top-right, blue bottom-left, white bottom-right.
        std::vector<engine::Rgba32> texels;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) texels.push_back(y < 4 ? (x < 4 ? RED : GREEN) : (x < 4 ? BLUE : WHITE));
        raw.SetTexture(MakeTexture(8, 8, texels));
        raw.SetMesh(std::move(points));
    };
    // The lower-left half, as the picture lies: blue in its corner.
    mesh("Straight", 0, {{{0, 0}, {0, 0}}, {{1, 0}, {1, 0}}, {{0, 1}, {0, 1}}});
    // The same half showing the picture turned half a turn: green in the corner, red to the right;
    // a fourth point makes no triangle and is left out.
    mesh("Turned", 100, {{{0, 0}, {1, 1}}, {{1, 0}, {0, 1}}, {{0, 1}, {1, 0}}, {{0.5f, 0.5f}, {0, 0}}});
    Draw();
    EXPECT_TRUE(Near(At(10, 10), BLUE));
    EXPECT_TRUE(Near(At(85, 85), BLACK));  // outside the triangle
    // In the turned mesh a point shows the picture at one minus its own place. Here (0.1, 0.1)
    // shows (0.9, 0.9), the green quarter; at (185, 5) the place (0.85, 0.05) shows (0.15, 0.95),
    // which is red.
    EXPECT_TRUE(Near(At(110, 10), GREEN));
    EXPECT_TRUE(Near(At(185, 5), RED));
    EXPECT_TRUE(Near(At(110, 85), WHITE));
    EXPECT_TRUE(Near(At(185, 85), BLACK));
}

}  // namespace
}  // namespace rendertest
