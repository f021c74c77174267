/*
 * Checks which tags are stripped from rich text and which stay as plain text.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextTest, StripRichTextRemovesKnownTagsOnly) {
    struct Case {
        const char* text;
        const char* visible;
    };
    // Unknown names, an empty size and an unclosed tag stay; upper case tags go like lower case
    // ones.
    const Case cases[] = {
        {"<b>bold</b> and <i>it</i>", "bold and it"},
        {"<color=#FF0000>red</color> <size=40>big</size>", "red big"},
        {"a < b > c", "a < b > c"},
        {"<<b>x", "<x"},
        {"<unknown>y</unknown>", "<unknown>y</unknown>"},
        {"<size=>z", "<size=>z"},
        {"open <b", "open <b"},
        {"<COLOR=#FFDB2BFF>TEAM</COLOR> <B>X</B>", "TEAM X"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::Text::StripRichText(c.text), c.visible) << c.text;
}

TEST(TextTest, LongRunsOfOpeningBracketsAreReadInLinearTime) {
    const std::string text = std::string(200000, '<') + "b>";
    // Only the last bracket opens a tag: dropping three of 200002 characters leaves 199999
    // brackets.
    EXPECT_EQ(engine::Text::StripRichText(text), text.substr(0, text.size() - 3) + "");
}

}  // namespace
