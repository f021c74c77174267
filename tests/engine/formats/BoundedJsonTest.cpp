/*
 * Checks that JSON nested too deeply is found by scanning the text, and that both parse functions
 * refuse it: TryParseJson with a discarded value, ParseJson with an exception.
 */
#include "engine/formats/BoundedJson.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Opens depth arrays and closes them again; Nested(2) is "[[]]".
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(BoundedJson, NestingIsCountedOutsideTextsOnly) {
    struct Case {
        std::string text;
        // The zero-based position of the first bracket past the limit. In the third row the first
        // brace and the 255 at positions 5 to 259 make 256 levels, so the excess is at 260.
        std::optional<std::size_t> excessAt;
    };
    const std::vector<Case> cases = {
        {Nested(256), std::nullopt},
        {Nested(257), 256},
        {"{\"a\":" + std::string(300, '{'), 260u},
        {R"(["\"[[[[", [[[]]]])", std::nullopt},
        {R"({"a":"\\"})", std::nullopt},
        {std::string(100, ']') + "[[", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FindExcessNesting(c.text, 256), c.excessAt) << c.text.substr(0, 40);
    EXPECT_EQ(FindExcessNesting("[[[", 2), 2u);
    EXPECT_TRUE(TryParseJson(Nested(257)).is_discarded());
    EXPECT_THROW(ParseJson(Nested(257)), nlohmann::json::parse_error);
    EXPECT_EQ(ParseJson("[[1]]"), nlohmann::json::parse("[[1]]"));
}

}  // namespace
}  // namespace engine
