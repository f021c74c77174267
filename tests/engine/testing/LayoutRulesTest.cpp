#include "engine/testing/LayoutRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::layout::Flow;
using engine::layout::Placed;

// No fault where word is empty; else a fault that says word.
void ExpectFault(const std::optional<std::string>& fault, const std::string& word, const char* what) {
    if (word.empty()) {
        EXPECT_FALSE(fault) << what << ": " << fault.value_or("");
        return;
    }
    ASSERT_TRUE(fault) << what;
    EXPECT_NE(fault->find(word), std::string::npos) << what << ": " << *fault;
}

std::vector<Placed> Named(const std::vector<Rect>& rects) {
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < rects.size(); ++i) placed.push_back({"Row" + std::to_string(i + 1), rects[i]});
    return placed;
}

// Rows of a list, cells of a grid: what lines up passes; a staircase, an overlap or a stray
// fails; touching edges and a pixel of rounding pass.
TEST(LayoutRulesTest, SiblingsOfAGroupStandInLineWithoutOverlapping) {
    struct Case {
        const char* what;
        Flow flow;
        std::vector<Rect> rects;
        std::size_t faults;
    };
    const std::vector<Case> cases = {
        {"a column of rows touching", Flow::Column, {{0, 0, 1000, 170}, {0, 170, 1000, 170}, {0, 340, 1000, 170}}, 0},
        {"a centred column of narrower rows", Flow::Column, {{100, 0, 800, 100}, {200, 110, 600, 100}}, 0},
        {"rows a pixel off", Flow::Column, {{0, 0, 1000, 170}, {0.6f, 170.5f, 1000, 170}}, 0},
        {"a staircase of rows", Flow::Column, {{0, 0, 1000, 170}, {120, 120, 1000, 170}, {240, 240, 1000, 170}}, 3},
        {"a row shifted right below the others", Flow::Column, {{0, 0, 1000, 170}, {0, 170, 1000, 170}, {50, 340, 1000, 170}}, 1},
        {"a row of buttons sharing a middle", Flow::Row, {{0, 10, 300, 100}, {320, 0, 300, 120}}, 0},
        {"a row whose second button drops", Flow::Row, {{0, 0, 300, 100}, {320, 60, 300, 100}}, 1},
        {"a 3 by 2 grid with a short last row", Flow::Grid,
         {{0, 0, 300, 300}, {320, 0, 300, 300}, {640, 0, 300, 300}, {0, 320, 300, 300}, {320, 320, 300, 300}}, 0},
        {"a grid drawn as a staircase", Flow::Grid, {{0, 0, 300, 300}, {310, 310, 300, 300}, {620, 620, 300, 300}}, 1},
        {"grid cells piled on one another", Flow::Grid, {{0, 0, 300, 300}, {0, 0, 300, 300}}, 1},
        {"a zero-sized child is left out", Flow::Column, {{0, 0, 1000, 170}, {400, 50, 0, 0}}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::layout::SiblingFaults(c.flow, Named(c.rects)).size(), c.faults) << c.what;
}

TEST(LayoutRulesTest, AFaultNamesBothSiblingsAndTheirRectangles) {
    const auto faults = engine::layout::SiblingFaults(Flow::Column, Named({{0, 0, 1000, 170}, {120, 120, 1000, 170}}));
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0], "Row1 (0, 0, 1000 x 170) overlaps Row2 (120, 120, 1000 x 170)");
    EXPECT_NE(faults[1].find("do not line up"), std::string::npos) << faults[1];
}

// "WIN CONTE": lines taller than the box are cut; lines wider overflow; a broken word is cut.
TEST(LayoutRulesTest, TextLinesFitTheirBox) {
    struct Case {
        const char* what;
        int width, height;
        bool split;
        const char* fault;  // a word of the message, or empty
    };
    const Rect box{0, 0, 400, 100};
    const std::vector<Case> cases = {
        {"one line well inside", 300, 48, false, ""},
        {"two lines filling the box to a pixel", 400, 101, false, ""},
        {"a second line past the bottom", 380, 140, false, "cut"},
        {"a line past the right edge", 460, 48, false, "overflow"},
        {"a word broken to fit", 400, 96, true, "broken"},
    };
    for (const Case& c : cases) {
        const auto fault = engine::layout::TextFitFault(box, c.width, c.height, c.split);
        ExpectFault(fault, c.fault, c.what);
    }
}

// A control wholly on a 1080 x 1920 screen and clear of a 200-pixel top bar and a 180-pixel
// bottom menu passes; one over either edge or under either bar fails.
TEST(LayoutRulesTest, ControlsLieOnTheScreenClearOfTheBars) {
    const Rect screen{0, 0, 1080, 1920};
    const std::vector<Placed> bars = {{"TopBar", {0, 0, 1080, 200}}, {"BottomMenu", {0, 1740, 1080, 180}}};
    struct Case {
        const char* what;
        Rect control;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"between the bars", {100, 200, 880, 120}, ""},
        {"touching the bottom menu", {100, 1620, 880, 120}, ""},
        {"past the right edge", {900, 800, 300, 120}, "off the screen"},
        {"above the top", {100, -60, 300, 120}, "off the screen"},
        {"under the top bar", {100, 150, 300, 120}, "TopBar"},
        {"under the bottom menu", {100, 1700, 300, 120}, "BottomMenu"},
    };
    for (const Case& c : cases) {
        const auto fault = engine::layout::ControlPlacementFault(c.control, screen, bars);
        ExpectFault(fault, c.fault, c.what);
    }
}

// The pay button's "PLAY" (lines 540..660 wide) against its coin glyph and pictures beside it: a
// sibling's lines or a picture it runs into fail; touching, or a picture holding the lines
// wholly (a label written on its own badge), pass.
TEST(LayoutRulesTest, ATextRunsIntoNoSiblingsLinesOrPicture) {
    using engine::layout::Sibling;
    const Rect lines{480, 1650, 120, 60};
    struct Case {
        const char* what;
        Sibling kind;
        Rect other;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"the coin glyph over its last letter", Sibling::Text, {580, 1650, 60, 60}, "the text Coin"},
        {"the coin glyph beside it", Sibling::Text, {620, 1650, 60, 60}, ""},
        {"the coin glyph touching it", Sibling::Text, {600, 1650, 60, 60}, ""},
        {"a picture half under it", Sibling::Picture, {560, 1640, 80, 80}, "the picture Coin"},
        {"a badge holding it", Sibling::Picture, {440, 1630, 200, 100}, ""},
        {"a picture inside its lines", Sibling::Picture, {500, 1660, 30, 30}, "the picture Coin"},
        {"a picture below it", Sibling::Picture, {480, 1720, 120, 60}, ""},
    };
    for (const Case& c : cases) ExpectFault(engine::layout::RunIntoFault(lines, c.kind, {"Coin", c.other}), c.fault, c.what);
}

// The BUY PACK body: a text with something to say shows somewhere; an empty one need not.
TEST(LayoutRulesTest, APopUpTextWithWordsShowsSomewhere) {
    const Rect rect{1200, 600, 2500, 700};
    EXPECT_TRUE(engine::layout::EmptyTextFault(rect, {}, "NAME: GOLD PACK"));
    EXPECT_TRUE(engine::layout::EmptyTextFault({540, 900, 0, 0}, {}, "COST"));
    EXPECT_FALSE(engine::layout::EmptyTextFault(rect, {}, "  "));
    EXPECT_FALSE(engine::layout::EmptyTextFault({90, 600, 900, 700}, {90, 600, 900, 700}, "NAME: GOLD PACK"));
    // Its lines drawn from x = -710 on a body 2500 wide run off the screen.
    const Rect screen{0, 0, 1080, 1920};
    EXPECT_TRUE(engine::layout::TextOffScreenFault({-710, 900, 640, 50}, screen));
    EXPECT_FALSE(engine::layout::TextOffScreenFault({100, 900, 640, 50}, screen));
}

}  // namespace
