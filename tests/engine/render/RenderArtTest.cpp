/*
 * Tests SVG art at two levels: first the rasteriser and the colour slot filler called directly on
 * strings, then whole images drawn through the fixture's renderer and read back as pixels. The
 * fixture keeps one renderer for all the draws of a test, so its count of rasterised art adds up
 * from frame to frame.
 */
#include "RenderFixture.h"

#include "engine/render/SvgRaster.h"

namespace rendertest {
namespace {

using engine::Color;
using engine::Image;

// A disc filling its 100 x 100 view, in the colour of slot 0.
const engine::VectorArtPtr DISC = engine::MakeArt(
    "disc", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><circle cx="50" cy="50" r="50" fill="{{0}}"/></svg>)svg",
    {100, 100});

// A 100 x 50 band, red at the left turning blue at the right (percentages, as SDL2_image reads them).
constexpr const char* BAND = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">
<defs><linearGradient id="g" x1="0%" y1="0%" x2="100%" y2="0%"><stop offset="0" stop-color="#ff0000"/>
<stop offset="1" stop-color="#0000ff"/></linearGradient></defs><rect width="100" height="50" fill="url(#g)"/></svg>)svg";

TEST(SvgRasterTest, ArtFitsTheSizeAskedWithItsAspectKept) {
    const auto band = engine::RasteriseSvg(BAND, 200, 200);
    ASSERT_TRUE(band);
    // The 100 x 50 view is scaled by the smaller of 200/100 and 200/50, which is 2, so the result
    // is 200 x 100 and not the full square asked for.
    EXPECT_EQ(band->width, 200);
    EXPECT_EQ(band->height, 100);
    // Rows are packed at 200 pixels of 4 bytes, so pixel(2, 50) starts at byte (50 * 200 + 2) * 4
    // = 40008; index 0 is red and 2 is blue.
    const auto pixel = [&](int x, int y) { return &band->pixels[(static_cast<std::size_t>(y) * 200 + x) * 4]; };
    EXPECT_GT(pixel(2, 50)[0], 240);  // red at the left
    EXPECT_LT(pixel(2, 50)[2], 15);
    EXPECT_GT(pixel(197, 50)[2], 240);  // blue at the right
    EXPECT_NEAR(pixel(100, 50)[0], 128, 8);
    for (const char* broken : {"", "<svg", "not svg at all", "<svg viewBox='0 0 0 0'></svg>",
                               "<svg width='10'><rect width='5' height='5'/></svg>", "<svg viewBox='0 0 10'></svg>"})
        EXPECT_FALSE(engine::RasteriseSvg(broken, 10, 10)) << broken;
    EXPECT_FALSE(engine::RasteriseSvg(BAND, 0, 10));
    EXPECT_FALSE(engine::RasteriseSvg(BAND, 10, 100000));
    // Without a viewBox, a width and height together are enough to give the art its size; the
    // width alone, among the broken strings above, is not.
    EXPECT_TRUE(engine::RasteriseSvg("<svg width=\"10\" height=\"5\"><rect width=\"10\" height=\"5\"/></svg>", 20, 20));
}

TEST(SvgRasterTest, ColourSlotsTakeTheColoursGiven) {
    struct Case {
        const char* svg;
        const char* filled;
    };
    // Channels become two lower-case hex digits each: 0, 128, 255 gives #0080ff.
    const std::vector<Color> colours = {Color{1, 0, 0, 1}, Color::FromBytes(0, 128, 255)};
    const Case cases[] = {
        {"<a fill='{{0}}' stroke='{{1}}'/>", "<a fill='#ff0000' stroke='#0080ff'/>"},
        {"{{1}}{{0}}{{1}}", "#0080ff#ff0000#0080ff"},
        {"{{2}} {{x}} {{}} {{0", "{{2}} {{x}} {{}} {{0"},  // no such slot, not a slot, unclosed
        {"no slots", "no slots"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::FillColourSlots(c.svg, colours), c.filled) << c.svg;
}

TEST_F(RenderTest, ArtDrawsInItsSlotColoursInsideItsImage) {
    Box(canvas, "Disc", {10, 10, 60, 60}, Color::White()).SetArt(DISC, {Color{0, 1, 0, 1}});
    auto& tinted = Box(canvas, "Tinted", {100, 10, 60, 60}, Color{1, 0, 0, 1});
    // The image's colour multiplies the art's, so a white slot under a red image comes out red,
    // while the white image above leaves its green slot as it is.
    tinted.SetArt(DISC, {Color::White()});
    Draw();
    EXPECT_TRUE(Near(At(40, 40), GREEN));
    EXPECT_TRUE(Near(At(11, 11), BLACK));  // outside the disc
    // The disc's centre is at (40, 40) with radius 30, so this pixel lies about 27 from it, just
    // inside the rim; the wider tolerance allows for smoothing.
    EXPECT_TRUE(Near(At(67, 40), GREEN, 12)) << Show(At(67, 40));
    EXPECT_TRUE(Near(At(130, 40), RED));
}

TEST_F(RenderTest, ArtIsRasterisedOncePerSizeAndColours) {
    auto& image = Box(canvas, "Disc", {0, 0, 40, 40}, Color::White());
    image.SetArt(DISC, {Color{1, 0, 0, 1}});
    for (int frame = 0; frame < 3; ++frame) Draw();
    EXPECT_EQ(renderer->artRasterised(), 1u);
    EXPECT_TRUE(Near(At(20, 20), RED));
    image.SetArt(DISC, {Color{0, 0, 1, 1}});
    Draw();
    image.transform().SetSizeDelta({41, 41});
    Draw();
    image.transform().SetSizeDelta({300, 300});
    Draw();
    image.transform().SetSizeDelta({301, 301});  // rounded up to the size of the one before
    Draw();
    Draw();
    // One for red at 40, one for blue at 40, one for 41 and one shared by 300 and 301; repeated
    // frames add none.
    EXPECT_EQ(renderer->artRasterised(), 4u);
    image.SetArt(engine::MakeArt("broken", "<nope", {10, 10}));
    Draw();
    // Art that cannot be rasterised leaves the background showing; the image's white is not
    // painted as a plain box instead.
    EXPECT_TRUE(Near(At(20, 20), BLACK));
}

TEST_F(RenderTest, ASlicedFrameOfArtKeepsItsBorderAtItsScale) {
    // A 20 x 20 frame: a white rim 4 wide around a clear middle.
    const auto frame = engine::MakeArt("frame", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20">
<path d="M0 0H20V20H0Z M4 4V16H16V4Z" fill="#ffffff" fill-rule="evenodd"/></svg>)svg", {20, 20});
    auto& image = Box(canvas, "Frame", {10, 10, 100, 40}, Color::White());
    image.SetArt(frame);
    image.SetType(Image::Type::Sliced);
    image.SetSliceBorder({4, 4, 4, 4});
    // The border of 4 at scale 2 makes a rim 8 wide, covering columns 10 to 17 on the left and
    // rows 42 to 49 at the top.
    image.SetSliceScale(2);
    Draw();
    EXPECT_TRUE(Near(At(13, 30), WHITE)) << Show(At(13, 30));
    // The rim's last column: at scale 1 it would end at 13 and this pixel would be black.
    EXPECT_TRUE(Near(At(17, 30), WHITE)) << Show(At(17, 30));
    // Stretching the whole picture to 100 wide would make the side rim 20 wide and turn this pixel
    // white, so black here shows the slicing.
    EXPECT_TRUE(Near(At(20, 30), BLACK)) << Show(At(20, 30));
    EXPECT_TRUE(Near(At(60, 30), BLACK));
    EXPECT_TRUE(Near(At(60, 47), WHITE)) << Show(At(60, 47));
}

}  // namespace
}  // namespace rendertest
