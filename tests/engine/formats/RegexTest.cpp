/*
 * Tests the Regex wrapper and, with its help, the shape of generated GUIDs. A pattern is compiled
 * by the constructor, and failures come back as values: IsValid and Error describe a bad pattern,
 * while IsMatch, Match and Replace give false or an empty optional. Texts are UTF-8, so characters
 * are matched as code points but offsets count bytes.
 */
#include "engine/formats/Guid.h"
#include "engine/formats/Regex.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace engine {
namespace {

TEST(RegexTest, WordAndDigitClassesAreUnicode) {
    struct Case {
        std::string_view pattern, subject;
        bool matches;
    };
    const Case cases[] = {
        {R"(^\w+$)", "\xc3\xa9", true},                  // é
        {R"(^\w+$)", "na\xc3\xafve", true},              // naïve
        {R"(^\w+$)", "\xd0\x9c\xd0\xb8\xd1\x80", true},  // Мир
        {R"(^\w+$)", "a-b", false},
        {R"(^\w$)", "\xc3\xa9", true},  // one character, two bytes
        {R"(^.$)", "\xe2\x9a\xa1", true},
        {R"(^\d+$)", "\xd9\xa3", true},  // Arabic-Indic three
        {"\\bcaf\xc3\xa9\\b", "un caf\xc3\xa9 noir", true},
        {"\\bcaf\xc3\xa9\\b", "un caf\xc3\xa9s", false},
        {"(?i)^\xc3\x89T\xc3\x89$", "\xc3\xa9t\xc3\xa9", true},  // ÉTÉ against été
    };
    for (const auto& c : cases) {
        Regex regex(c.pattern);
        ASSERT_TRUE(regex.IsValid()) << c.pattern << ": " << regex.Error();
        EXPECT_EQ(regex.IsMatch(c.subject), c.matches) << c.pattern << " on " << c.subject;
    }
}

TEST(RegexTest, InvalidPatternIsAnErrorValueThatMatchesNothing) {
    // The reasons differ: an unclosed group, an unclosed class, reversed repeat bounds, a group
    // name used twice and a byte that is not UTF-8.
    for (std::string_view pattern : {"(", "[a-", "a{2,1}", "(?<n>a)(?<n>b)", "\xff"}) {
        Regex regex(pattern);
        EXPECT_FALSE(regex.IsValid()) << pattern;
        EXPECT_NE(regex.Error(), "") << pattern;
        EXPECT_FALSE(regex.IsMatch("a"));
        EXPECT_FALSE(regex.Match("a"));
        EXPECT_FALSE(regex.Replace("a", "b"));
    }
}

TEST(RegexTest, MatchGivesGroupsWithOffsetsAndUnsetOptionalGroups) {
    Regex regex(R"((\w+)@(\w+)(\.com)?)");
    auto match = regex.Match("mail: jos\xc3\xa9@example!");
    ASSERT_TRUE(match);
    // The whole match is group 0, and the optional group keeps its place even when it took no
    // part, so three groups in the pattern give four entries.
    ASSERT_EQ(match->groups.size(), 4u);
    EXPECT_EQ(match->Value(), "jos\xc3\xa9@example");
    EXPECT_EQ(match->groups[0].index, 6u);
    EXPECT_EQ(match->groups[1].value, "jos\xc3\xa9");
    EXPECT_EQ(match->groups[2].value, "example");
    // "mail: " takes 6 bytes, the name 5 because its last letter has two, and the @ one more: 12.
    // Counted in characters it would be 11.
    EXPECT_EQ(match->groups[2].index, 12u);
    EXPECT_FALSE(match->groups[3].success);

    EXPECT_FALSE(regex.Match("no address here"));
}

TEST(RegexTest, ReplaceReplacesEveryMatch) {
    struct Case {
        std::string pattern, subject, replacement, expected;
    };
    // x* matches the empty text before each letter and at the end, which gives four dashes for
    // "abc". In a replacement $$ is one literal dollar. The last case grows 100 bytes to 1000, so
    // the result cannot fit in a buffer sized by the subject.
    const Case cases[] = {
        {R"((\w+) (\w+))", "hello world", "$2 $1", "world hello"},
        {R"(\s+)", "a  b\tc \n d", " ", "a b c d"},
        {R"((?<team>\w+)!)", "go bears! go \xc3\xa9quipe!", "[${team}]", "go [bears] go [\xc3\xa9quipe]"},
        {R"(\d)", "a1b2", "$$", "a$b$"},
        {"x*", "abc", "-", "-a-b-c-"},
        {"z", "abc", "-", "abc"},
        {"a", std::string(100, 'a'), "0123456789", [] {
             std::string s;
             for (int i = 0; i < 100; ++i) s += "0123456789";
             return s;
         }()},
    };
    for (const auto& c : cases) {
        Regex regex(c.pattern);
        ASSERT_TRUE(regex.IsValid()) << regex.Error();
        EXPECT_EQ(regex.Replace(c.subject, c.replacement), std::optional<std::string>(c.expected)) << c.pattern;
    }
}

TEST(RegexTest, MalformedReplacementOrSubjectIsAFailureValue) {
    Regex regex(R"((\w))");
    EXPECT_FALSE(regex.Replace("abc", "$9"));       // no such group
    EXPECT_FALSE(regex.Replace("abc", "${1"));      // unterminated
    EXPECT_FALSE(regex.Replace("a\xff", "x"));      // not UTF-8
    EXPECT_FALSE(regex.IsMatch("a\xff"));
    // A default view has a null data pointer. It counts as an empty subject: \w finds nothing in
    // it, while ^$ on the next line must match.
    EXPECT_FALSE(regex.Match(std::string_view()));  // empty view without data
    EXPECT_TRUE(Regex("^$").IsMatch(std::string_view()));
}

TEST(RegexTest, CatastrophicBacktrackingStopsAtTheMatchLimit) {
    // The nested repeats can split 40 letters in exponentially many ways, and the final ! makes
    // each of them fail. Giving up at the limit is reported as no match.
    Regex regex("^(a+)+$");
    EXPECT_FALSE(regex.IsMatch(std::string(40, 'a') + "!"));
}

TEST(GuidTest, NewGuidsAreLowerCaseVersionFourAndDistinct) {
    // The fixed 4 is the version digit, and the digit limited to 8, 9, a or b carries the variant
    // bits.
    Regex shape("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        std::string guid = NewGuid();
        EXPECT_TRUE(shape.IsMatch(guid)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
}  // namespace engine
