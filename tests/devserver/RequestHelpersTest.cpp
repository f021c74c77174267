/*
 * Tests the helpers that handlers use to read a request: numbers from the query, the body's
 * attributes, path segments, percent-encoding and JSON fields. They are called directly on
 * requests filled in by hand, with no server involved. Most cases are malformed or missing input,
 * which must lead to a default, a limit or an empty result.
 */
#include "devserver/http/BodyAttributes.h"
#include "devserver/http/DevRequest.h"
#include "devserver/http/JsonFile.h"
#include "devserver/http/UrlParts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace devserver::testing {
namespace {

using nlohmann::ordered_json;

DevRequest WithQuery(const std::string& query) {
    DevRequest request;
    request.query = query;
    return request;
}

DevRequest WithBody(const std::string& body) {
    DevRequest request;
    request.body = body;
    return request;
}

TEST(RequestHelpersTest, SideIsAWholeNumberWithinItsBounds) {
    // A missing or non-numeric value gives the default 64, while a number outside 1 to 1200 moves
    // to the nearer bound. The twenty-digit number fits no int and must still end at 1200, not at
    // the default.
    const std::pair<const char*, int> cases[] = {
        {"", 64},     {"w=", 64},     {"w=abc", 64},  {"w=1", 1},      {"w=0", 1},     {"w=-5", 1},
        {"w=300", 300}, {"w=1200", 1200}, {"w=1201", 1200}, {"w=99999999999999999999", 1200}, {"w=12px", 12},
        {"h=30", 64},
    };
    for (const auto& [query, side] : cases) {
        SCOPED_TRACE(query);
        EXPECT_EQ(QuerySide(WithQuery(query), "w", 64, 1200), side);
    }
}

TEST(RequestHelpersTest, QueryLeadingIntReadsTheLeadingWholeNumberOrNothing) {
    // The default "50" stands in only when the key is absent: "l=" has the key with no number, so
    // it gives nothing. 2147483647 is the largest 32-bit int and one more is refused, not clamped
    // as a side would be.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"", 50},          {"l=7", 7},         {"l=-3", -3},        {"l=12px", 12},  {"l=+4", 4},
        {"l=", std::nullopt}, {"l=abc", std::nullopt}, {"l=2147483648", std::nullopt}, {"l=2147483647", 2147483647},
        {"p=9", 50},
    };
    for (const auto& [query, number] : cases) {
        SCOPED_TRACE(query);
        EXPECT_EQ(QueryLeadingInt(WithQuery(query), "l", "50"), number);
    }
}

TEST(RequestHelpersTest, AddressIsTheHostTheClientAskedFor) {
    DevRequest request = WithQuery("");
    EXPECT_EQ(Address(request), "http://127.0.0.1");
    // The header name is in small letters here, so the lookup must not depend on "Host".
    request.headers = {{"host", "localhost:8123"}};
    EXPECT_EQ(Address(request), "http://localhost:8123");
}

TEST(RequestHelpersTest, AttributesAreNullOnlyWhereTheCallerAsks) {
    const std::pair<const char*, ordered_json> cases[] = {
        {R"({"attributes": {"quantity": 2}})", {{"quantity", 2}}},
        {R"({"attributes": [1, 2]})", nullptr},
        {R"({"other": 1})", nullptr},
        {R"([{"attributes": {}}])", nullptr},
        {"not json", nullptr},
        {"", nullptr},
    };
    for (const auto& [body, attributes] : cases) {
        SCOPED_TRACE(body);
        EXPECT_EQ(AttributesOrNull(WithBody(body)), attributes);
        // Same input, other promise: where AttributesOrNull reports null, Attributes gives an
        // empty object that a caller can read fields from.
        EXPECT_EQ(Attributes(WithBody(body)), attributes.is_null() ? ordered_json::object() : attributes);
    }
}

TEST(RequestHelpersTest, RawSegmentsStayEncodedAndDecodedOnesDoNot) {
    EXPECT_EQ(SplitRawPath("//rewards/a%2Fb/x%20y/"), (std::vector<std::string>{"rewards", "a%2Fb", "x%20y"}));
    // The path is split before decoding: "a%2Fb" becomes the single segment "a/b" and not two.
    // Empty segments from doubled or trailing slashes are dropped in both forms.
    EXPECT_EQ(SplitPath("//rewards/a%2Fb/x%20y/"), (std::vector<std::string>{"rewards", "a/b", "x y"}));
    EXPECT_TRUE(SplitRawPath("///").empty());
}

TEST(RequestHelpersTest, EncodingKeepsLettersDigitsAndTheKeptOnes) {
    // Encoding goes byte by byte, so "é", two bytes in UTF-8, becomes %C3%A9. Even "-" and "_" are
    // encoded unless the second argument lists them.
    EXPECT_EQ(PercentEncode("Elite pack-2_x/é"), "Elite%20pack%2D2%5Fx%2F%C3%A9");
    EXPECT_EQ(PercentEncode("Elite pack-2_x", "-_"), "Elite%20pack-2_x");
    EXPECT_EQ(Lower("Gridiron GOLD 7"), "gridiron gold 7");
}

TEST(RequestHelpersTest, JsonFieldsReadSafelyFromAnyShape) {
    ordered_json state = {{"name", "Sam"}, {"count", 3}, {"flags", "not an object"}};
    EXPECT_EQ(TextAt(state, "name"), "Sam");
    EXPECT_EQ(TextAt(state, "count"), "");
    EXPECT_EQ(TextAt(state, "missing"), "");
    // ObjectAt hands out a reference into state: the text under "flags" is replaced by an object,
    // and "fresh" is created on first use.
    ObjectAt(state, "flags")["a"] = true;
    ObjectAt(state, "fresh")["b"] = 1;
    EXPECT_EQ(state["flags"], (ordered_json{{"a", true}}));
    EXPECT_EQ(ObjectAt(state, "fresh"), (ordered_json{{"b", 1}}));

    // No list and an empty list both mean no restriction; only a list with entries can refuse.
    EXPECT_TRUE(AllowedBy(nullptr, "QB"));
    EXPECT_TRUE(AllowedBy(ordered_json::array(), "QB"));
    EXPECT_TRUE(AllowedBy(ordered_json::array({"RB", "QB"}), "QB"));
    EXPECT_FALSE(AllowedBy(ordered_json::array({"RB", "WR"}), "QB"));
    // The text "1" and the number 1 are different JSON values, and no conversion is made between
    // them.
    EXPECT_FALSE(AllowedBy(ordered_json::array({"1"}), 1));
}

}  // namespace
}  // namespace devserver::testing
