/*
 * Covers the symbol rule from the text of nm to the crossing reported. The first test feeds
 * hand-written lines to the parser; the second lists real archives, parses them and checks them
 * against two link maps that differ in one link; the last covers a listing that fails.
 */
#include "LayeringFixtures.h"
#include "layering/check/Layers.h"
#include "layering/check/SymbolCheck.h"

#include <gtest/gtest.h>

namespace layering {
namespace {

// Defined are the symbols of types T, W, B and u; the local t and the weak reference w count
// neither way, and the unreadable line is passed over.
TEST(SymbolRuleTest, ReadsWhatAnArchiveDefinesAndNeeds) {
    const ArchiveSymbols symbols = ParseSymbols(
        "lib.a[a.o]: _Z4Ownv T 10 20\n"
        "lib.a[a.o]: _Z5Otherv U\n"
        "lib.a[a.o]: _Z6Inlinev W 0 8\n"
        "lib.a[a.o]: _ZL5localv t 40 8\n"
        "lib.a[b.o]: _Z4Ownv U\n"        // needed by one member, defined by another
        "lib.a[b.o]: _Z5Otherv U\n"
        "lib.a[b.o]: _ZN4game1XE B 0 4\n"
        "lib.a[b.o]: _ZGVZ1fvE1x u 0 8\n"
        "lib.a[c.o]: _Z4Weakv w\n"       // a weak reference: not needed
        "garbage line\n");
    EXPECT_EQ(symbols.defined, (std::unordered_set<std::string>{"_Z4Ownv", "_Z6Inlinev", "_ZN4game1XE", "_ZGVZ1fvE1x"}));
    ASSERT_EQ(symbols.needed.size(), 1u);
    // Both members need this symbol, and the first one, a.o, is the one remembered.
    EXPECT_EQ(symbols.needed.begin()->first, "_Z5Otherv");
    EXPECT_EQ(symbols.needed.begin()->second, "a.o");
}

// Three tiny archives built by the project: a feature that declares its sibling's function by
// hand, the sibling, and the core below both.
TEST(SymbolRuleTest, AFeatureNeedsNoSymbolOnlyASiblingDefines) {
    // The fourth column holds the target's archive. The folders stay empty because this rule works
    // on targets, not on source paths.
    const auto layers = LayerMap::Parse(
        std::string("fixture_core\t\t\t") + LAYERING_FIXTURE_CORE + "\n" +
        "fixture_home\t\tfixture_core\t" + LAYERING_FIXTURE_HOME + "\n" +
        "fixture_store\t\tfixture_core\t" + LAYERING_FIXTURE_STORE + "\n");
    ASSERT_TRUE(layers);
    std::map<std::string, ArchiveSymbols> archives;
    for (const auto& [target, archive] : layers->Archives()) {
        const auto listed = ListSymbols(LAYERING_NM, archive);
        ASSERT_TRUE(listed) << archive;
        archives[target] = ParseSymbols(*listed);
    }
    // What fixture_home needs from the core is no finding, since it links the core; the sibling's
    // function is the only one left.
    const auto found = CheckSymbols(*layers, archives);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rule, "symbol");
    EXPECT_EQ(found[0].file, "fixture_home");
    EXPECT_EQ(found[0].what, "StoreOnly()");
    EXPECT_NE(found[0].message.find("defined only in fixture_store, which fixture_home does not link"), std::string::npos)
        << found[0].message;

    // Linked, the same need is no crossing.
    const auto linked = LayerMap::Parse(
        std::string("fixture_core\t\t\t") + LAYERING_FIXTURE_CORE + "\n" +
        "fixture_home\t\tfixture_core,fixture_store\t" + LAYERING_FIXTURE_HOME + "\n" +
        "fixture_store\t\tfixture_core\t" + LAYERING_FIXTURE_STORE + "\n");
    // The archives are reused unchanged, so the added link alone makes the finding go away.
    EXPECT_TRUE(CheckSymbols(*linked, archives).empty());
}

TEST(SymbolRuleTest, AnArchiveNmCannotReadIsAnError) {
    EXPECT_FALSE(ListSymbols(LAYERING_NM, "/nonexistent/libnothing.a"));
}

}  // namespace
}  // namespace layering
