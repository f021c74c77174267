/*
 * Checks the parser for HTML colour texts with three tables: texts with the exact colour they must
 * give, names that only have to be accepted, and texts that must give an empty optional. The first
 * and last tables are parsed through an ExactCopy, so the parser gets a view with nothing of the
 * text behind its end.
 */
#include "engine/formats/HtmlColour.h"

#include "ExactCopy.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(HtmlColourTest, ParsesHexFormsAndNames) {
    struct Case {
        std::string_view text;
        Rgba32 colour;
    };
    // A short form doubles each digit: #f80a stands for ff, 88, 00 and aa, hence 255, 136, 0 and
    // 170. Without alpha digits the alpha is 255.
    const Case cases[] = {
        {"#F00", {255, 0, 0, 255}},
        {"#f80a", {255, 136, 0, 170}},
        {"#FF8000", {255, 128, 0, 255}},
        {"#11223344", {0x11, 0x22, 0x33, 0x44}},
        {"#aBcDeF", {0xAB, 0xCD, 0xEF, 255}},
        {"#00000000", {0, 0, 0, 0}},
        {"red", {255, 0, 0, 255}},
        {"RED", {255, 0, 0, 255}},
        {"DarkBlue", {0, 0, 160, 255}},
        {"lightblue", {173, 216, 230, 255}},
        {"grey", {128, 128, 128, 255}},
        {"orange", {255, 165, 0, 255}},
        {"brown", {165, 42, 42, 255}},
        {"magenta", {255, 0, 255, 255}},
        {"aqua", {0, 255, 255, 255}},
    };
    for (const auto& c : cases) {
        formats_testing::ExactCopy text(c.text);
        EXPECT_EQ(ParseHtmlColour(text.view()), std::optional<Rgba32>(c.colour)) << c.text;
    }
}

TEST(HtmlColourTest, EveryNameIsKnown) {
    for (std::string_view name : {"red", "cyan", "blue", "darkblue", "lightblue", "purple", "yellow", "lime",
                                  "fuchsia", "white", "silver", "grey", "black", "orange", "brown", "maroon",
                                  "green", "olive", "navy", "teal", "aqua", "magenta"}) {
        EXPECT_TRUE(ParseHtmlColour(name)) << name;
    }
}

TEST(HtmlColourTest, ShortAndGarbageTextsGiveNothing) {
    // The explicit lengths keep the trailing NUL inside the view; built from the literal alone,
    // the last text would be plain "red" and would parse.
    const std::string_view cases[] = {
        "",         "#",          "#F",        "#FF",       "#FFFFF",   "#FFFFFFF", "#FFFFFFFFF",
        "#GGG",     "#12 456",    "##FFF",     "#-12",      "FFF",      "red ",     " red",
        "gray",     "reddish",    "re",        "darkblu",   "#\xc3\xa9\xc3\xa9",
        std::string_view("#FF\0", 4),  std::string_view("red\0", 4),
    };
    for (auto text : cases) {
        formats_testing::ExactCopy copy(text);
        EXPECT_FALSE(ParseHtmlColour(copy.view())) << text;
    }
}

}  // namespace
}  // namespace engine
