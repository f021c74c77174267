#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/formats/Utf8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

// Every code point is size/3 pixels wide; the ascent is 0.8 of the size, a line is the size.
class EvenMetrics : public GlyphMetrics {
public:
    // Counts code points rather than bytes, so an accented letter is as wide as a plain one.
    // Multiplying before dividing keeps the rounding to one step for the whole string: at size 30,
    // three letters give 3 * 30 / 3 = 30.
    int Width(std::string_view utf8, const TextStyle& style) override {
        return static_cast<int>(detail::CountCodePoints(utf8)) * style.size / 3;
    }
    int Ascent(const TextStyle& style) override { return style.size * 4 / 5; }
    int LineHeight(const TextStyle& style) override { return style.size; }
};

// Only the text and position of a laid-out piece, so that a whole layout can be compared with a
// literal list. The stream operator below lets a failed comparison print readable pieces.
struct Piece {
    std::string text;
    int x, y;
    bool operator==(const Piece&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Piece& p) {
    return out << '"' << p.text << "\"@" << p.x << ',' << p.y;
}

std::vector<Piece> Pieces(const TextBlock& block) {
    std::vector<Piece> out;
    for (const auto& p : block.pieces) out.push_back({p.text, p.x, p.y});
    return out;
}

TEST(RenderTextLayout, BreaksAlignsAndCutsLines) {
    // Glyphs are 10 pixels wide, lines 30 high.
    struct Case {
        const char* name;
        std::string text;
        TextLayoutOptions layout;
        std::vector<Piece> pieces;
        int width, height;
    };
    auto wrap = [](int width) {
        TextLayoutOptions s;
        s.wrapWidth = width;
        return s;
    };
    TextLayoutOptions centred;
    centred.alignX = 0.5f;
    // Two lines take 60 of the 65 pixels; a third would end at 90, so it is dropped whole.
    TextLayoutOptions truncated;
    truncated.maxHeight = 65;
    // Four glyphs of 10 pixels fit within 45. The block still reports a width of 45, the limit,
    // and not the 40 its piece covers.
    TextLayoutOptions narrow;
    narrow.maxSide = 45;
    // The second line starts at 30 * 1.5 = 45. The last line adds only its plain height, so the
    // block is 45 + 30 = 75 high.
    TextLayoutOptions spaced = wrap(50);
    spaced.lineSpacing = 1.5f;
    // A line that exactly fills the wrap width stays whole: "AAA BBB" is 70 wide and fits in 70.
    // An empty line yields no piece but still takes its 30 pixels, which puts "  B" at 60.
    // Centring moves "AA" by (40 - 20) * 0.5 = 10.
    const Case cases[] = {
        {"fits on one line", "AAA BBB", {}, {{"AAA BBB", 0, 0}}, 70, 30},
        {"wraps at the space that overflows", "AAA BBB CCC", wrap(70), {{"AAA BBB", 0, 0}, {"CCC", 0, 30}}, 70, 60},
        {"drops the space at a break", "AAA BBB", wrap(50), {{"AAA", 0, 0}, {"BBB", 0, 30}}, 30, 60},
        {"splits a word wider than the line", "ABCDEFG", wrap(35), {{"ABC", 0, 0}, {"DEF", 0, 30}, {"G", 0, 60}}, 30, 90},
        {"keeps newlines and leading spaces", "A\n\n  B", {}, {{"A", 0, 0}, {"  B", 0, 60}}, 30, 90},
        {"centres each line in the block", "AA\nAAAA", centred, {{"AA", 10, 0}, {"AAAA", 0, 30}}, 40, 60},
        {"drops lines that do not fit whole", "A\nB\nC", truncated, {{"A", 0, 0}, {"B", 0, 30}}, 10, 60},
        {"cuts what is past the largest side", "AAAAAAAAAA", narrow, {{"AAAA", 0, 0}}, 45, 30},
        {"spaces lines by the line spacing", "AAA BBB", spaced, {{"AAA", 0, 0}, {"BBB", 0, 45}}, 30, 75},
        {"reads malformed UTF-8 as a replacement", "A\xff", {}, {{"A\xEF\xBF\xBD", 0, 0}}, 20, 30},
        {"lays out nothing for nothing", "", {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        EvenMetrics metrics;
        TextStyle style;
        style.size = 30;
        const TextBlock block = LayoutText(ParseRichText(c.text, style, false), c.layout, metrics);
        EXPECT_EQ(Pieces(block), c.pieces) << c.name;
        EXPECT_EQ(block.width, c.width) << c.name;
        EXPECT_EQ(block.height, c.height) << c.name;
    }
}

TEST(RenderTextLayout, HugeTextsAreCutToTheLargestSide) {
    EvenMetrics metrics;
    TextStyle style;
    style.size = 3;  // one pixel a glyph, three a line
    TextLayoutOptions layout;
    layout.wrapWidth = 10;
    layout.maxSide = 300;
    // Uncut, each text would be far too tall or too wide: a million letters at ten a line make
    // 100,000 lines of 3 pixels. The three inputs stress splitting a word, empty lines and a long
    // run of spaces.
    for (const std::string& text : {std::string(1'000'000, 'W'), std::string(500'000, '\n'),
                                    std::string(1'000'000, ' ') + "W"}) {
        const TextBlock block = LayoutText({{text, style}}, layout, metrics);
        EXPECT_LE(block.width, 300);
        EXPECT_LE(block.height, 300);
        EXPECT_LE(block.pieces.size(), 300u);
    }
}

// What a layout measures stays bounded however long the text: ten megabytes of one-letter
// words (a word each two bytes) are measured no further than the layout's byte bound.
TEST(RenderTextLayout, OnlyTheFirst64KiBOfAnEndlessTextAreLaidOut) {
    // Adds up the bytes of every Width call, so text measured twice counts twice. That is why the
    // check below allows twice the layout's bound.
    class CountingMetrics : public EvenMetrics {
    public:
        int Width(std::string_view utf8, const TextStyle& style) override {
            measured += utf8.size();
            return EvenMetrics::Width(utf8, style);
        }
        std::size_t measured = 0;
    };
    CountingMetrics metrics;
    TextStyle style;
    style.size = 30;
    std::string text;
    for (int i = 0; i < 5 << 20; ++i) text += "a ";
    const TextBlock block = LayoutText({{text, style}}, {}, metrics);
    EXPECT_LE(metrics.measured, 2 * MAX_LAYOUT_BYTES);
    EXPECT_GT(block.width, 0);
    // The leading one-byte letter makes every two-byte letter start at an odd offset. The even
    // limit therefore falls inside a letter, and the prefix has to step back one byte.
    std::string accented = "x";
    for (std::size_t i = 0; i < MAX_LAYOUT_BYTES / 2; ++i) accented += "\xC3\xA9";
    EXPECT_EQ(LayoutPrefixBytes(accented), MAX_LAYOUT_BYTES - 1) << "cut between code points";
    EXPECT_EQ(LayoutPrefixBytes("short"), 5u);
}

TEST(RenderTextLayout, MixedSizesShareABaseline) {
    EvenMetrics metrics;
    TextStyle base;
    base.size = 30;
    const TextBlock block = LayoutText(ParseRichText("<size=60>B</size>a", base, true), {}, metrics);
    // The tallest ascent on the line sets the baseline, so the smaller letter moves down by 48 -
    // 24 = 24.
    ASSERT_EQ(Pieces(block), (std::vector<Piece>{{"B", 0, 0}, {"a", 20, 24}}));  // ascents 48 and 24
    EXPECT_EQ(block.height, 60);
}

TEST(RenderRichText, TagsNestAndCloseByKind) {
    TextStyle base;
    base.color = Color{1, 1, 1, 1};
    base.size = 20;
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    struct Case {
        const char* text;
        bool rich;
        std::vector<TextRun> runs;
    };
    auto style = [&](Color c, int size, bool bold = false, bool italic = false) {
        return TextStyle{c, size, bold, italic};
    };
    // Closing a tag restores what was set before it for that kind alone: after </size> the text is
    // back to 20 but still red. Neighbouring text whose style ends up the same joins into one run,
    // as "ab" shows. In "<<b>" the first bracket is text and the second opens the tag.
    const Case cases[] = {
        {"plain", true, {{"plain", base}}},
        {"a<color=#ff0000>b<size=40>c</size>d</color>e", true,
         {{"a", base}, {"b", style(red, 20)}, {"c", style(red, 40)}, {"d", style(red, 20)}, {"e", base}}},
        {"<b>x<i>y</i></b>z", true, {{"x", style(base.color, 20, true)}, {"y", style(base.color, 20, true, true)}, {"z", base}}},
        {"<color=red>r<color=\"#00ff00\">g</color>r</color>", true,
         {{"r", style(red, 20)}, {"g", style(green, 20)}, {"r", style(red, 20)}}},
        // An unknown colour or size keeps the current one; a stray close is dropped.
        {"<color=nocolour>a</color></b><size=big>b</size>", true, {{"ab", base}}},
        {"<size=100000>x", true, {{"x", style(base.color, MAX_FONT_SIZE)}}},
        // Not tags: kept as text.
        {"a<blink>b<size=>c<<b>d", true, {{"a<blink>b<size=>c<", base}, {"d", style(base.color, 20, true)}}},
        {"<b>x</b>", false, {{"<b>x</b>", base}}},
        {"", true, {}},
    };
    for (const Case& c : cases) {
        const auto runs = ParseRichText(c.text, base, c.rich);
        // Stops here on a count mismatch, since the loop indexes both lists together.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text << " #" << i;
            EXPECT_TRUE(runs[i].style == c.runs[i].style) << c.text << " #" << i;
        }
    }
}

}  // namespace
}  // namespace engine
