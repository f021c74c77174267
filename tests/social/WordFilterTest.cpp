#include "src/base/Utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// A list of the shape the filter takes: words, a plural, a phrase, a dotted form, a repeat,
// the single letter with "$$", and one with a trailing space.
const std::vector<std::string> WORDS = {"darn", "heck", "hecks", "dang it", "d.a.m", "bo+sh", "z$$", "blast "};

TEST(WordFilter, ListedWordsBecomeFourStarsAsWholeWordsOnly) {
    struct Case {
        const char* input;
        const char* output;
    };
    const Case cases[] = {
        {"darn", "****"},
        {"DARN it", "**** it"},
        {"DaRn!", "****!"},
        {"darns.", "****."},
        {"darnit", "darnit"},            // inside a longer word
        {"undarn", "undarn"},
        {"darn_", "darn_"},
        {"darn9", "darn9"},
        {"darnss", "darnss"},            // one plural "s" only
        {"darn and heck", "**** and ****"},
        {"hecks", "****"},
        {"dang it", "****"},
        {"dang  it", "dang  it"},        // exactly one space
        {"d-a-m", "****"},              // a dot takes any one character
        {"d a m", "****"},
        {"booosh", "****"},
        {"z", "****"},                  // the "$$" letter, as the last word
        {"z is last", "z is last"},
        {"blast off", "****off"},        // the trailing space joins the words
        {"blast", "blast"},
        {"****", "****"},
        {"", ""},
        {"héllo darn", "héllo ****"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::CheckBadWords(c.input, WORDS), c.output) << c.input;
}

TEST(WordFilter, TextThatIsNotUtf8ComesBackAsItIs) {
    const std::string broken = "darn \xff\xfe";
    EXPECT_EQ(Utils::CheckBadWords(broken, WORDS), broken);
}

TEST(WordFilter, TheShippedListFiltersTheAppsChats) {
    EXPECT_EQ(Utils::CheckBadWords("what the crap, that is bullshit!"), "what the ****, that is ****!");
    EXPECT_EQ(Utils::CheckBadWords("nice pass"), "nice pass");
    EXPECT_EQ(Utils::CheckBadWords("Shitty game"), "**** game");
}

}  // namespace
}  // namespace game
