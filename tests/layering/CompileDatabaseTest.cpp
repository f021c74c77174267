/*
 * Checks the path from a compile database to layering results. SplitCommand cuts a command line
 * into arguments, UnitOfCommand turns them into a CompileUnit, and ParseCompileDatabase does this
 * for a whole JSON text. IncludeWalk then follows such units through a small tree on disk and
 * reports the includes that LayerMap does not allow. The last test covers LayerMap alone: which
 * target owns a path, and what each target reaches through its links.
 */
#include "layering/FixtureTree.h"
#include "layering/check/CompileDatabase.h"
#include "layering/check/IncludeWalk.h"
#include "layering/check/Layers.h"

#include <gtest/gtest.h>

namespace layering {
namespace {

TEST(CompileDatabaseTest, CommandLinesSplitAsTheShellDoes) {
    // A backslash before a quote keeps the quote as a plain character, and the two spaces before
    // -o yield no empty argument.
    EXPECT_EQ(SplitCommand("c++ -DDIR=\\\"/a/b\\\" -I/x  -o out.o"),
              (std::vector<std::string>{"c++", "-DDIR=\"/a/b\"", "-I/x", "-o", "out.o"}));
    // Three ways to keep a space or quote inside one argument: double quotes, single quotes around
    // double ones, and a backslash before the space.
    EXPECT_EQ(SplitCommand("c++ \"-DA=two words\" '-DB=\"q\"' -DC=a\\ b"),
              (std::vector<std::string>{"c++", "-DA=two words", "-DB=\"q\"", "-DC=a b"}));

    // Flags come both joined to their value (-I/top/tests) and apart from it (-I gen). Relative
    // folders and the source are resolved against the directory "/b", so gen becomes /b/gen.
    const CompileUnit unit = UnitOfCommand(
        SplitCommand("/usr/bin/c++ -DZLIB_CONST -I/top/tests -I gen -iquote q -isystem /usr/include/SDL2 -DX=\\\"v\\\" -UZLIB_CONST "
                     "-include /b/pch.hxx -o src/CMakeFiles/game_home.dir/Unity/unity_0_cxx.cxx.o -c u.cxx"),
        "/b", "u.cxx");
    // The target is read from the -o path, as the folder name between CMakeFiles/ and .dir.
    EXPECT_EQ(unit.target, "game_home");
    EXPECT_EQ(unit.file, "/b/u.cxx");
    EXPECT_EQ(unit.includeDirs, (std::vector<std::string>{"/top/tests", "/b/gen"}));
    EXPECT_EQ(unit.quoteDirs, (std::vector<std::string>{"/b/q"}));
    EXPECT_EQ(unit.systemDirs, (std::vector<std::string>{"/usr/include/SDL2"}));
    EXPECT_EQ(unit.forcedIncludes, (std::vector<std::string>{"/b/pch.hxx"}));
    // ZLIB_CONST is missing because the later -U cancels its -D; only X is left, with its quotes
    // kept.
    EXPECT_EQ(unit.defines, (std::map<std::string, std::string>{{"X", "\"v\""}}));
}

TEST(CompileDatabaseTest, RefusesWhatIsNoDatabase) {
    // In turn: no JSON, an object instead of an array, an entry that is no object, one without a
    // directory, and one with neither command nor arguments.
    for (const char* text : {"", "{}", "[1]", "[{\"file\": \"a.cpp\"}]", "[{\"directory\": \"/b\", \"file\": \"a.cpp\"}]"}) {
        EXPECT_FALSE(ParseCompileDatabase(text)) << text;
    }
    // An entry may give an arguments array instead of a command string.
    const auto units = ParseCompileDatabase(
        "[{\"directory\": \"/b\", \"arguments\": [\"c++\", \"-I/t\", \"-o\", \"x/CMakeFiles/t.dir/a.o\"], \"file\": \"a.cpp\"}]");
    ASSERT_TRUE(units);
    ASSERT_EQ(units->size(), 1u);
    EXPECT_EQ((*units)[0].target, "t");
    EXPECT_EQ((*units)[0].includeDirs, std::vector<std::string>{"/t"});
}

// The database names unity batches, not sources: the walk follows each batch into the sources
// it includes, with the batch's folders, defines and forced includes.
TEST(CompileDatabaseTest, TheWalkFollowsBatchesIntoTheirSources) {
    FixtureTree tree;
    tree.Write("src/core/Hub.h", "#pragma once\n");
    tree.Write("src/store/X.h", "#pragma once\n");
    tree.Write("src/home/A.cpp", "#include \"src/core/Hub.h\"\n");
    tree.Write("src/home/B.cpp", "#ifndef HUDDLE_QUIET\n#include \"src/store/X.h\"\n#endif\n#include \"../store/X.h\"\n");
    const std::string batch = tree.Write("build/src/CMakeFiles/game_home.dir/Unity/unity_0_cxx.cxx",
                                         "/* generated */\n#include \"" + tree.Path("src/home/A.cpp") + "\"\n#include \"" +
                                             tree.Path("src/home/B.cpp") + "\"\n");
    const std::string forced = tree.Write("build/pch.hxx", "#include <src/store/X.h>\n");
    const std::string database = "[{\"directory\": \"" + tree.Path("build") + "\", \"command\": \"c++ -I" +
                                 tree.top.generic_string() + " -DHUDDLE_QUIET -include " + forced +
                                 " -o src/CMakeFiles/game_home.dir/Unity/unity_0_cxx.cxx.o -c " + batch + "\", \"file\": \"" +
                                 batch + "\"}]";
    const auto units = ParseCompileDatabase(database);
    ASSERT_TRUE(units);
    // game_home links game_core but not game_store, which makes every read include of
    // src/store/X.h from home a crossing.
    const auto layers = LayerMap::Parse("game_core\tsrc/core\t\ngame_home\tsrc/home\tgame_core\ngame_store\tsrc/store\tgame_core\n");
    SourceFiles files;
    IncludeWalk walk(*layers, files, tree.top.generic_string(), tree.Path("build"), {"src"});
    for (const CompileUnit& unit : *units) walk.WalkUnit(unit);
    // The forced header lies under build, in no layer's folder, yet its include is still reported,
    // under its full path. Files below src are named relative to the top.
    EXPECT_EQ(Brief(walk.Crossings()), (std::vector<std::string>{"include " + forced + ":1 src/store/X.h",
                                                                 "include src/home/B.cpp:4 src/store/X.h"}));
    // A.cpp causes no crossing, so only the visited set can show that the walk went through the
    // batch into it and on to Hub.h.
    EXPECT_TRUE(walk.Visited().count("src/home/A.cpp"));
    EXPECT_TRUE(walk.Visited().count("src/core/Hub.h"));
}

TEST(CompileDatabaseTest, TheBuildsFileMapsFoldersAndFollowsLinksDownward) {
    // Tab-separated columns: target, its folders, its links and, where given, an archive. Links
    // such as Threads::Threads that have no line of their own do not make the parse fail.
    const auto layers = LayerMap::Parse(
        "engine_core\tengine/core,engine/time\tengine_log,Threads::Threads\t/b/libengine_core.a\n"
        "engine_log\tengine/log\t\t/b/libengine_log.a\n"
        "game\t\tgame_content\n"
        "game_content\tsrc\tgame_core\n"
        "game_core\tsrc/core\tengine_core\n"
        "core_tests\ttests/core\tgame_core,GTest::gtest\n"
        "game_home\tsrc/home\tgame_core\n"
        "home_tests\ttests/home\tgame_home,engine_log\n"
        "log_tests\ttests/log\tengine_log\n");
    ASSERT_TRUE(layers);
    EXPECT_EQ(layers->TargetOf("engine/time/Clock.h"), "engine_core");
    EXPECT_EQ(layers->TargetOf("src/GameScenes.cpp"), "game_content");
    EXPECT_EQ(layers->TargetOf("src/core/hub/GameManager.h"), "game_core");  // the deeper folder wins
    // Folders match by whole path parts: src/corefake only begins with the same letters as
    // src/core, so it falls back to src.
    EXPECT_EQ(layers->TargetOf("src/corefake/X.h"), "game_content");
    EXPECT_EQ(layers->TargetOf("tools/X.h"), std::nullopt);
    // Links are followed all the way: game, game_content, game_core, engine_core, engine_log.
    EXPECT_TRUE(layers->MayInclude("game", "engine_log"));
    EXPECT_TRUE(layers->MayInclude("game_core", "game_core"));
    EXPECT_FALSE(layers->MayInclude("engine_core", "game_core"));
    EXPECT_FALSE(layers->MayInclude("engine_log", "engine_core"));
    // Another area's fixtures are open when the asking area reaches the layers that area links.
    // home_tests gets to game_core through game_home; GTest::gtest, which it does not list, is no
    // obstacle.
    EXPECT_TRUE(layers->MayUseFixturesOf("home_tests", "core_tests"));
    EXPECT_TRUE(layers->MayUseFixturesOf("core_tests", "log_tests"));
    EXPECT_FALSE(layers->MayUseFixturesOf("core_tests", "home_tests"));  // core does not reach home
    EXPECT_FALSE(layers->MayUseFixturesOf("log_tests", "core_tests"));
    EXPECT_EQ(layers->Archives(), (std::map<std::string, std::string>{{"engine_core", "/b/libengine_core.a"},
                                                                     {"engine_log", "/b/libengine_log.a"}}));
    // A line without a target name makes the whole parse fail.
    EXPECT_FALSE(LayerMap::Parse("\tsrc/core\t\n"));
}

}  // namespace
}  // namespace layering
