/*
 * Checks which includes IncludeWalk reports, using tables of one-file cases. For each case Walk
 * builds a fresh tree, adds the case's file to a common set of headers, walks the unit that
 * compiles it and then the rest of the tree, and returns the crossings as short strings. The
 * tables cover how include paths are resolved, which lines the preprocessor would read, and what
 * test areas may use. The last test checks the full message of one crossing.
 */
#include "layering/FixtureTree.h"
#include "layering/check/IncludeWalk.h"
#include "layering/check/Layers.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace layering {
namespace {

// Two features on core, content over both, and test areas: each links what its CMake line gives.
const char* FIXTURE_LAYERS =
    "engine_core\tengine/core\t\n"
    "game_core\tsrc/core\tengine_core,PkgConfig::FMT\n"
    "game_home\tsrc/home\tgame_core\n"
    "game_store\tsrc/store\tgame_core\n"
    "game_content\tsrc\tgame_home,game_store\n"
    "engine_tests\ttests/engine\tengine_core\n"
    "base_tests\ttests/base\tengine_core\n"
    "core_tests\ttests/core\tgame_core\n"
    "home_tests\ttests/home\tgame_home\n"
    "store_tests\ttests/store\tgame_store\n"
    "homeflow_tests\ttests/homeflow\tgame_content\n"
    "test_common\ttests/common\tgame_core\n";

// Parsed once and shared by every case. value() throws if the table above does not parse, so a
// broken table cannot pass as an empty set of layers.
const LayerMap& FixtureLayers() {
    static const LayerMap layers = LayerMap::Parse(FIXTURE_LAYERS).value();
    return layers;
}

// The files every case's tree has.
void WriteBase(const FixtureTree& tree) {
    tree.Write("src/core/Hub.h", "#pragma once\n");
    tree.Write("src/store/X.h", "#pragma once\n");
    tree.Write("src/home/Own.h", "#pragma once\n");
    tree.Write("src/home/sub/Deep.h", "#pragma once\n");
    tree.Write("engine/core/World.h", "#pragma once\n");
    // Allowed where it stands, since test_common links game_core; it becomes a crossing only when
    // a unit with fewer links, such as one of base_tests, pulls it in.
    tree.Write("tests/common/Fixture.h", "#pragma once\n#include \"src/core/Hub.h\"\n");
    tree.Write("tests/core/CoreFixture.h", "#pragma once\n#include \"src/core/Hub.h\"\n");
    // Reaches into the store feature, so an area that does not link game_store gets a crossing
    // from this include as well as from its own.
    tree.Write("tests/store/StoreFixture.h", "#pragma once\n#include \"src/store/X.h\"\n");
}

// One row of a table: a file, its text and the crossings the walk should give. The members with
// defaults are left out by rows that do not need them.
struct Case {
    // The path also picks the target that compiles the file, through TargetOf.
    const char* file;
    const char* text;
    // In the form Brief writes, "rule file:line what", compared in order; an empty list means that
    // all includes are allowed.
    std::vector<std::string> expected;
    // Stands in for the -D flags of the command line.
    std::map<std::string, std::string> defines = {};
    std::pair<const char*, const char*> extra = {nullptr, nullptr};  // another file of the tree
    const char* firstDir = nullptr;                                  // an -I before the others
};

// Gives the crossings for one case. The tree lives only for this call, so no file of one case can
// be seen by the next.
std::vector<std::string> Walk(const Case& c) {
    FixtureTree tree;
    WriteBase(tree);
    tree.Write(c.file, c.text);
    // A null first path means that the case has no second file.
    if (c.extra.first) tree.Write(c.extra.first, c.extra.second);
    std::vector<CompileUnit> units;
    // A file in a folder of no target, such as engine/newfolder/C.cpp, gets no unit and is left
    // for WalkRest.
    if (const auto target = FixtureLayers().TargetOf(c.file)) {
        units.push_back(tree.Unit(*target, c.file));
        units.back().defines = c.defines;
        // Put in front of the tree's own folders, so a bracket include of X.h finds src/store/X.h
        // through it.
        if (c.firstDir) units.back().includeDirs.insert(units.back().includeDirs.begin(), tree.Path(c.firstDir));
    }
    SourceFiles files;
    IncludeWalk walk(FixtureLayers(), files, tree.top.generic_string(), tree.Path("build"), {"src", "engine", "tests"});
    for (const CompileUnit& unit : units) walk.WalkUnit(unit);
    // Comes after the units, and reads the files they did not reach. A crossing already found in a
    // unit is not listed again, as the expected lists show.
    walk.WalkRest();
    return Brief(walk.Crossings());
}

TEST(IncludeRulesTest, AFileIncludesOnlyItsOwnTargetAndWhatItLinks) {
    // The includes are judged by the path they lead to and not by how they are spelled:
    // "../store/X.h", "src/home/../store/X.h" and the bracket form all end at src/store/X.h.
    // Missing.h is in no tree and is still reported, because its path alone names the layer. In
    // the last two rows the same X.h resolves differently: quotes find src/home/X.h beside the
    // file, brackets find the store's.
    const Case cases[] = {
        {"src/home/A.cpp", "#include \"../store/X.h\"\n", {"include src/home/A.cpp:1 src/store/X.h"}},
        {"src/home/sub/Deep.cpp", "// a file\n#include \"../../store/X.h\"\n", {"include src/home/sub/Deep.cpp:2 src/store/X.h"}},
        {"src/home/A.cpp", "  #  include   <src/store/X.h>  // spaced\n", {"include src/home/A.cpp:1 src/store/X.h"}},
        {"src/home/A.cpp", "#include \"src/home/../store/X.h\"\n", {"include src/home/A.cpp:1 src/store/X.h"}},
        {"src/home/A.cpp", "#include \"src/store/Missing.h\"\n", {"include src/home/A.cpp:1 src/store/Missing.h"}},
        {"src/home/A.cpp",
         "#include \"Own.h\"\n#include \"sub/Deep.h\"\n#include <src/core/Hub.h>\n#include \"engine/core/World.h\"\n"
         "#include <vector>\n",
         {}},
        {"src/core/B.cpp", "#include <src/home/Own.h>\n", {"include src/core/B.cpp:1 src/home/Own.h"}},
        {"engine/core/W.cpp", "#include \"src/core/Hub.h\"\n", {"include engine/core/W.cpp:1 src/core/Hub.h"}},
        {"src/Content.cpp", "#include \"src/home/Own.h\"\n#include \"src/store/X.h\"\n", {}},
        // No target builds the folder: the walk of the rest of the tree still reads it.
        {"engine/newfolder/C.cpp", "#include <src/core/Hub.h>\n", {"include engine/newfolder/C.cpp:1 src/core/Hub.h"}},
        // A header the source includes is judged as its own target's file.
        {"src/home/A.cpp", "#include \"src/home/Bad.h\"\n", {"include src/home/Bad.h:2 src/store/X.h"}, {},
         {"src/home/Bad.h", "#pragma once\n#include \"src/store/X.h\"\n"}},
        // Quotes look beside the file first, brackets only in the include folders.
        {"src/home/A.cpp", "#include \"X.h\"\n", {}, {}, {"src/home/X.h", ""}, "src/store"},
        {"src/home/A.cpp", "#include <X.h>\n", {"include src/home/A.cpp:1 src/store/X.h"}, {}, {"src/home/X.h", ""}, "src/store"},
    };
    // The file and its text go into the message, since the rows share this one line and could not
    // be told apart by it.
    for (const Case& c : cases) EXPECT_EQ(Walk(c), c.expected) << c.file << ":\n" << c.text;
}

TEST(IncludeRulesTest, OnlyWhatThePreprocessorReadsCounts) {
    const Case cases[] = {
        {"src/home/A.cpp", "#define HEADER \"src/store/X.h\"\n#include HEADER\n", {"macro src/home/A.cpp:2 HEADER"}},
        {"src/home/A.cpp", "#include STORE_HEADER(X)\n", {"macro src/home/A.cpp:1 STORE_HEADER(X)"}},
        {"src/home/A.cpp",
         "// #include \"src/store/X.h\"\n/*\n#include \"src/store/X.h\"\n*/\nconst char* s = \"/*\";\n#include \"src/store/X.h\"\n",
         {"include src/home/A.cpp:6 src/store/X.h"}},
        {"src/home/A.cpp", "const char* r = R\"x(\n#include \"src/store/X.h\"\n)x\";\n#include <src/store/X.h>\n",
         {"include src/home/A.cpp:4 src/store/X.h"}},
        {"src/home/A.cpp", "#define LONG \\\n  1\n#include \"src/store/X.h\"\n", {"include src/home/A.cpp:3 src/store/X.h"}},
        {"src/home/A.cpp", "#if 0\n#include \"src/store/X.h\"\n#endif\n", {}},
        {"src/home/A.cpp", "#if 0\n#include \"src/home/Own.h\"\n#else\n#include \"src/store/X.h\"\n#endif\n",
         {"include src/home/A.cpp:4 src/store/X.h"}},
        // A macro the command line defines rules its branch out; one it may not define does not.
        {"src/home/A.cpp", "#ifndef HUDDLE_X\n#include \"src/store/X.h\"\n#endif\n", {}, {{"HUDDLE_X", "1"}}},
        {"src/home/A.cpp", "#ifndef HUDDLE_X\n#include \"src/store/X.h\"\n#endif\n", {"include src/home/A.cpp:2 src/store/X.h"}},
        {"src/home/A.cpp", "#if !defined(HUDDLE_X)\n#include \"src/store/X.h\"\n#endif\n", {}, {{"HUDDLE_X", "1"}}},
        {"src/home/A.cpp", "#ifdef HUDDLE_X\n#include \"src/home/Own.h\"\n#else\n#include \"src/store/X.h\"\n#endif\n", {},
         {{"HUDDLE_X", "1"}}},
        {"src/home/A.cpp", "#ifdef __SSE2__\n#include \"src/store/X.h\"\n#else\n#include <src/store/X.h>\n#endif\n",
         {"include src/home/A.cpp:2 src/store/X.h", "include src/home/A.cpp:4 src/store/X.h"}},
        {"src/home/A.cpp", "#define HUDDLE_Y\n#undef HUDDLE_Y\n#ifdef HUDDLE_Y\n#include \"src/store/X.h\"\n#endif\n", {}},
        {"src/home/A.cpp", "#if 0\n#elifdef HUDDLE_Z\n#include \"src/store/X.h\"\n#endif\n", {"include src/home/A.cpp:3 src/store/X.h"}},
        {"src/home/A.cpp", "#if !definedHUDDLE_X\n#include \"src/store/X.h\"\n#endif\n", {"include src/home/A.cpp:2 src/store/X.h"},
         {{"HUDDLE_X", "1"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Walk(c), c.expected) << c.file << ":\n" << c.text;
}

// A shared fixture is held to two sets of links. common/Feature.h is reported although home_tests
// links game_home, because test_common does not; common/Fixture.h is fine for test_common but is
// reported in a base_tests unit, which reaches only engine_core.
TEST(IncludeRulesTest, ATestAreaIncludesItsFeatureTheLayersBelowAndTheSharedFixtures) {
    const Case cases[] = {
        {"tests/home/T.cpp", "#include \"src/home/Own.h\"\n#include \"src/core/Hub.h\"\n#include \"common/Fixture.h\"\n", {}},
        {"tests/home/T.cpp", "#include \"src/store/X.h\"\n", {"include tests/home/T.cpp:1 src/store/X.h"}},
        // Fixtures of the layers below and of the feature itself; never a sibling's.
        {"tests/home/T.cpp", "#include \"core/CoreFixture.h\"\n#include \"engine/core/World.h\"\n", {}},
        {"tests/home/T.cpp", "#include \"store/StoreFixture.h\"\n",
         {"include tests/home/T.cpp:1 tests/store/StoreFixture.h", "include tests/store/StoreFixture.h:2 src/store/X.h"}},
        {"tests/homeflow/T.cpp", "#include \"store/StoreFixture.h\"\n#include \"src/store/X.h\"\n", {}},
        // The shared fixtures: core and below, never a feature.
        {"tests/home/T.cpp", "#include \"common/Feature.h\"\n", {"include tests/common/Feature.h:1 src/home/Own.h"}, {},
         {"tests/common/Feature.h", "#include \"src/home/Own.h\"\n"}},
        // What a shared fixture pulls into an area's unit is within that area's links too.
        {"tests/base/T.cpp", "#include \"common/Fixture.h\"\n",
         {"include tests/common/Fixture.h:2 src/core/Hub.h"}},
        // -I tests comes first, as on the areas' command lines: the test helper is found, not engine's.
        {"tests/base/T.cpp", "#include \"engine/core/World.h\"\n", {"include tests/engine/core/World.h:2 src/core/Hub.h"}, {},
         {"tests/engine/core/World.h", "#pragma once\n#include \"src/core/Hub.h\"\n"}},
        {"tests/base/T.cpp", "#include \"engine/core/World.h\"\n", {}},
        {"src/core/C.cpp", "#include \"tests/common/Fixture.h\"\n", {"include src/core/C.cpp:1 tests/common/Fixture.h"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Walk(c), c.expected) << c.file << ":\n" << c.text;
}

TEST(IncludeRulesTest, CrossingsNameTheFileTheLineAndTheRule) {
    // The lambda returns the crossings by value, so they stay valid after the walk and the tree
    // have been destroyed.
    const auto found = [] {
        FixtureTree tree;
        WriteBase(tree);
        tree.Write("src/home/A.cpp", "\n\n#include \"../store/X.h\"\n");
        SourceFiles files;
        IncludeWalk walk(FixtureLayers(), files, tree.top.generic_string(), "", {"src"});
        walk.WalkUnit(tree.Unit("game_home", "src/home/A.cpp"));
        return walk.Crossings();
    }();
    // Stops the test here if nothing was found, since found[0] below needs an element.
    ASSERT_EQ(found.size(), 1u);
    // The message gives both the resolved path, with the target that owns it, and the include as
    // written in the file.
    EXPECT_EQ(Describe(found[0]),
              "src/home/A.cpp:3: layering [include]: game_home may not include src/store/X.h (game_store, \"../store/X.h\"): "
              "game_home does not link game_store");
}

}  // namespace
}  // namespace layering
