/*
 * Fetches banner and avatar pictures over HTTP and calls the drawing functions behind such
 * pictures directly. The HTTP tests look at decoded pixels or raw bytes, while the direct ones
 * check initials, letter strokes and that the SVG text can be rasterised.
 */
#include "DevServerFixture.h"

#include "devserver/pictures/PictureArt.h"
#include "devserver/pictures/StrokeLetters.h"

#include "engine/media/ImageDecoder.h"
#include "engine/render/SvgRaster.h"


namespace devserver::testing {
namespace {

class PicturesTest : public ProjectDataTest {};

TEST_F(PicturesTest, BannersArePostersOfTheSizeAsked) {
    const HttpReply reply = Request("GET", "/images/banners/login-2.png?w=300&h=200");
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.Header("Content-Type"), "image/png");
    const auto decoded = engine::DecodeImage(std::string_view(reply.body));
    ASSERT_TRUE(decoded) << decoded.error;
    // The texture stays owned by decoded, which must outlive this pointer and the pixel lambda
    // below.
    const engine::Texture* image = decoded.texture.get();
    EXPECT_EQ(image->width, 300);
    EXPECT_EQ(image->height, 200);
    // Not one flat colour: the top and the title band differ.
    const auto at = [&](int x, int y) { return &image->pixels[(static_cast<std::size_t>(y) * 300 + x) * 4]; };
    // Compares the first three of the four bytes of a pixel in row 5 and one in row 150. The
    // second starts at byte (150 * 300 + 150) * 4 = 180600.
    EXPECT_NE(std::vector<std::uint8_t>(at(150, 5), at(150, 5) + 3), std::vector<std::uint8_t>(at(150, 150), at(150, 150) + 3));
}

TEST_F(PicturesTest, AvatarsDiffer) {
    const HttpReply first = Request("GET", "/images/avatars/a1.png");
    const HttpReply second = Request("GET", "/images/avatars/a2.png");
    ASSERT_EQ(first.status, 200);
    ASSERT_EQ(second.status, 200);
    EXPECT_NE(first.body, second.body);
}

TEST(PictureArtTest, TeamInitialsAndPicturesDraw) {
    // Initials come from the words of the first name, three at most; a first name of one word
    // borrows a letter from the second, so "League" and "Stars" give "LS".
    EXPECT_EQ(TeamInitials("New England", "Minutemen"), "NE");
    EXPECT_EQ(TeamInitials("League", "Stars"), "LS");
    EXPECT_EQ(TeamInitials("", ""), "?");
    EXPECT_EQ(TeamInitials("Very Long Market Name", "X"), "VLM");
    // A colour that is not one never reaches the picture's markup.
    const std::string logo = TeamLogoSvg("\"/><script/>", "#002244", "NE");
    // The hostile colour is also drawn below, so dropping it must still leave a valid picture.
    EXPECT_EQ(logo.find("script"), std::string::npos);
    for (const std::string& svg : {logo, TeamHelmetSvg("#FFB612", "#203731", "GB"), AvatarSvg(5),
                                   PosterSvg("OPEN PACKS 2", 1, 400, 300)})
        EXPECT_TRUE(engine::RasteriseSvg(svg, 100, 100)) << svg;
    EXPECT_FLOAT_EQ(LetterWidth("AB"), 9.5f);
    EXPECT_EQ(LetterStrokes("I"), "M1 0H3M2 0V6M1 6H3");
    // The space draws nothing but moves the letter 5.5 to the right (1 becomes 6.5), and a small
    // letter gets the strokes of the capital.
    EXPECT_EQ(LetterStrokes(" i"), "M6.5 0H8.5M7.5 0V6M6.5 6H8.5");
}

}  // namespace
}  // namespace devserver::testing
