/*
 * Checks how a text becomes a single URL path segment: reserved and non-ASCII bytes are
 * percent-encoded, and texts that cannot name an entry are refused with nullopt.
 */
#include "src/net/EndpointGroup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace game::testing {
namespace {

// A percent sign is itself encoded, so %2E%2E becomes %252E%252E and decodes once to the literal
// text, not to two dots.
TEST(PathSegmentTest, EncodesOneSegmentAndRefusesThoseThatNameNoneOrAFolder) {
    const struct {
        const char* text;
        std::optional<std::string> segment;
    } cases[] = {
        {"", std::nullopt},
        {".", std::nullopt},
        {"..", std::nullopt},
        {"...", "..."},
        {".hidden", ".hidden"},
        {"a..", "a.."},
        {"u1", "u1"},
        {"a b", "a%20b"},
        {"../etc", "..%2Fetc"},
        {"a/b", "a%2Fb"},
        {"%2E%2E", "%252E%252E"},
        {"r&2?x#y", "r%262%3Fx%23y"},
        {"\xC3\xBC", "%C3%BC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EndpointGroup::PathSegment("Test", c.text), c.segment) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace game::testing
