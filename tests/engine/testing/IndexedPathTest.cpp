/*
 * Checks that the paths a dump prints can be given back to lookups and tap commands and reach the
 * very object they were printed for, even when siblings share a name. A scene with three equally
 * named cells is booted afresh for each test, and a click on a cell raises its entry in a shared
 * tally that is zeroed first. Paths number the cells from 1 and the tally from 0, so ModuleCell[3]
 * is entry 2 while all three are active.
 */
#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::ScriptStatus;

int g_taps[3] = {};

// Three cells of one name side by side, each with a lock picture, counting its taps; a title;
// and a panel whose own name looks like an index.
void BuildModuleCells(engine::Scene&) {
    engine::TemplateBuilder b;
    auto& canvas = b.Canvas("Canvas");
    auto& content = b.Panel(canvas, "Content", engine::Stretch());
    b.Text(content, "Title", "MODULES", engine::TopBand(100));
    for (int i = 0; i < 3; ++i) {
        // The centres stand at x = -300, 0 and 300 and a cell is 250 wide, which leaves 50 between
        // neighbours, so a tap on one cell's middle cannot count for another.
        auto& cell = b.Button(content, "ModuleCell", "OPEN",
                              engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-300.0f + 300.0f * i, 0}, {250, 250}));
        b.Image(cell.gameObject(), "LockImage", engine::Color::White(), engine::Centered(80, 80));
        cell.onClick.Add([i] { ++g_taps[i]; });
    }
    // The dump adds [1] to this name though no sibling shares it; bare, Odd[2] could be read as
    // the second Odd.
    b.Panel(content, "Odd[2]", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 100}, {200, 100}));
}

struct IndexedPathTest : ::testing::Test {
    void SetUp() override {
        for (int& taps : g_taps) taps = 0;
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::RegisterScene(0, "Modules", BuildModuleCells);
        ASSERT_TRUE(harness.Boot(0));
    }
    void TearDown() override { engine::SceneManager::ClearRegistry(); }

    // The first column of every dump line.
    std::vector<std::string> DumpedPaths() const {
        std::vector<std::string> paths;
        std::istringstream lines(harness.Dump());
        for (std::string line; std::getline(lines, line);) paths.push_back(line.substr(0, line.find('\t')));
        return paths;
    }

    engine::Harness harness;
};

TEST_F(IndexedPathTest, DumpNumbersRepeatedNamesAndEveryDumpedPathFindsItsObject) {
    // Parents come before their children, and siblings in the order they were built. Title has no
    // number since its name is not repeated.
    const std::vector<std::string> expected = {
        "Canvas",
        "Canvas/Content",
        "Canvas/Content/Title",
        "Canvas/Content/ModuleCell[1]",
        "Canvas/Content/ModuleCell[1]/Text",
        "Canvas/Content/ModuleCell[1]/LockImage",
        "Canvas/Content/ModuleCell[2]",
        "Canvas/Content/ModuleCell[2]/Text",
        "Canvas/Content/ModuleCell[2]/LockImage",
        "Canvas/Content/ModuleCell[3]",
        "Canvas/Content/ModuleCell[3]/Text",
        "Canvas/Content/ModuleCell[3]/LockImage",
        "Canvas/Content/Odd[2][1]",
    };
    EXPECT_EQ(DumpedPaths(), expected) << harness.Dump();

    // Pasted back, each path reaches the object it was written for, and only that one.
    std::vector<const GameObject*> found;
    for (const std::string& path : expected) {
        const GameObject* go = harness.TryFind(path);
        ASSERT_NE(go, nullptr) << path;
        for (const GameObject* other : found) EXPECT_NE(go, other) << path;
        found.push_back(go);
    }
    EXPECT_EQ(harness.TryFind("Canvas/Content/ModuleCell"), harness.TryFind("Canvas/Content/ModuleCell[1]"));
    // In turn: past the last cell, below the first number, not a number, too big for a 32-bit int,
    // a name without its own brackets, and a second Canvas where there is one.
    for (const char* none : {"Canvas/Content/ModuleCell[4]", "Canvas/Content/ModuleCell[0]",
                             "Canvas/Content/ModuleCell[x]", "Canvas/Content/ModuleCell[99999999999]",
                             "Canvas/Content/Odd", "Canvas[2]/Content"})
        EXPECT_EQ(harness.TryFind(none), nullptr) << none;
    EXPECT_NE(harness.TryFind("Canvas/Content/Odd[2]"), nullptr) << "a literal name still finds its object";
}

TEST_F(IndexedPathTest, TapOnTheThirdReachesTheThird) {
    std::ostringstream out, err;
    engine::ScriptRunner runner(harness, out, err);
    // The lock is given no click handler, so a tap on it must count for the cell it lies on:
    // entries 2 and 1 rise, entry 0 stays.
    ASSERT_EQ(runner.Run("tap Canvas/Content/ModuleCell[3]/LockImage\ntap Canvas/Content/ModuleCell[2]\n"),
              ScriptStatus::Ok)
        << err.str();
    EXPECT_EQ((std::vector<int>(std::begin(g_taps), std::end(g_taps))), (std::vector<int>{0, 1, 1}));

    // The numbers count the active cells, as the dump lists them: with the first hidden the
    // third is the second.
    harness.TryFind("Canvas/Content/ModuleCell[1]")->SetActive(false);
    EXPECT_EQ(runner.Run("tap Canvas/Content/ModuleCell[2]"), ScriptStatus::Ok) << err.str();
    // The handler captured i = 2 when the cell was built, so the same entry rises though its path
    // now ends in [2].
    EXPECT_EQ(g_taps[2], 2);
    EXPECT_EQ(runner.Run("tap Canvas/Content/ModuleCell[3]"), ScriptStatus::TargetMissing);
    EXPECT_NE(err.str().find("nothing to tap: \"Canvas/Content/ModuleCell[3]\""), std::string::npos) << err.str();
}

}  // namespace
