/*
 * Runs ToUpper over a table that goes from empty text to stray bytes above 0x7f.
 */
#include "src/base/TextCase.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

TEST(TextCaseTest, UpperCasesAsciiLettersOnly) {
    // The last literals are split because a hex escape takes in each hex digit after it, so
    // "\xffb" would be one escape.
    const struct {
        std::string text;
        std::string upper;
    } cases[] = {
        {"", ""},
        {"ace of Spades 7", "ACE OF SPADES 7"},
        {"already UPPER", "ALREADY UPPER"},
        {"<color=#ffc300ff>x</color>", "<COLOR=#FFC300FF>X</COLOR>"},
        {"caf\xc3\xa9", "CAF\xc3\xa9"},  // bytes past ASCII stay as they are
        {"a\xff" "b", "A\xff" "B"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUpper(c.text), c.upper) << c.text;
}

}  // namespace
}  // namespace game
