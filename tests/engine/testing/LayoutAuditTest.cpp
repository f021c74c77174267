#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LayoutAudit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutIntent.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LayoutIntent;

// A 1080 x 1920 screen: a top bar, a list whose rows stand as a staircase, a button half under
// the bar, and on a pop-up layer a dialog whose body lies off the screen.
void BuildFaultyScreen(engine::Scene&) {
    engine::TemplateBuilder b;
    auto& canvas = b.Canvas("Canvas");
    auto& bar = b.Image(canvas, "TopBar", engine::Color::White(), engine::TopBand(200)).gameObject();
    engine::DeclareLayoutRole(bar, LayoutIntent::Role::Chrome);
    b.Button(bar, "Settings", "SETTINGS", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {20, -20}, {300, 120}));
    auto& list = b.Object(canvas, "List");
    list.transform().SetAnchors({0, 0}, {1, 1});
    engine::DeclareLayoutRole(list, LayoutIntent::Role::Rows);
    for (int i = 0; i < 3; ++i)
        b.Image(list, "Row", engine::Color::White(),
                engine::Anchored({0, 1}, {0, 1}, {0, 1}, {120.0f * i, -400 - 120.0f * i}, {900, 170}));
    b.Button(canvas, "Follow", "FOLLOW", engine::Anchored({0, 1}, {0, 1}, {0, 1}, {100, -150}, {300, 120}));
    auto& layer = b.Object(canvas, "PopUps");
    layer.transform().SetAnchors({0, 0}, {1, 1});
    engine::DeclareLayoutRole(layer, LayoutIntent::Role::PopUpLayer);
    auto& dialog = b.Image(layer, "Dialog", engine::Color::White(), engine::Centered(900, 900)).gameObject();
    b.Text(dialog, "Body", "NAME: GOLD PACK", engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {3000, 0}, {0, 0}));
}

struct LayoutAuditTest : ::testing::Test {
    void SetUp() override {
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::RegisterScene(0, "Faulty", BuildFaultyScreen);
        ASSERT_TRUE(harness.Boot(0));
    }
    void TearDown() override { engine::SceneManager::ClearRegistry(); }

    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const engine::LayoutFault& fault : engine::FindLayoutFaults(harness.world(), {})) paths.push_back(fault.path);
        return paths;
    }

    engine::Harness harness;
};

TEST_F(LayoutAuditTest, FindsTheStaircaseTheCoveredButtonAndTheLostBody) {
    // The staircase: each pair of rows overlaps and the rows stray from one edge; the bar's own
    // button is no fault.
    const std::vector<std::string> expected = {"Canvas/List", "Canvas/List", "Canvas/List",
                                               "Canvas/Follow", "Canvas/PopUps/Dialog/Body"};
    EXPECT_EQ(Paths(), expected);
}

// What a template declares it means (a fanned stack, a field parked off the screen) is no fault.
TEST_F(LayoutAuditTest, DeclaredLeewayIsNoFault) {
    engine::DeclareLayoutLeeway(*harness.Find("Canvas/List"), LayoutIntent::MayOverlap);
    engine::DeclareLayoutLeeway(*harness.Find("Canvas/Follow"), LayoutIntent::MayLeaveScreen);
    EXPECT_EQ(Paths(), std::vector<std::string>{"Canvas/PopUps/Dialog/Body"});
}

// A pop-up's text scrolled out of its list's viewport, and a pop-up parked beside the screen
// on purpose, are no faults; the body that shows nowhere still is.
TEST_F(LayoutAuditTest, ScrolledAwayAndParkedPopUpTextsAreNoFault) {
    engine::TemplateBuilder b;
    auto& layer = *harness.Find("Canvas/PopUps");
    auto& list = b.Image(layer, "List", engine::Color::White(), engine::Centered(900, 600)).gameObject();
    auto& scroll = b.ScrollList(list, "Scroll", engine::Stretch());
    b.Text(scroll.content->gameObject(), "Far", "GOLD PACK", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -1500}, {0, 100}));
    auto& drawer = b.Image(layer, "Drawer", engine::Color::White(), engine::Anchored({1, 0}, {1, 1}, {0, 0.5f}, {50, 0}, {900, 0})).gameObject();
    b.Text(drawer, "Title", "NEWS", engine::TopBand(100));
    engine::DeclareLayoutLeeway(drawer, LayoutIntent::MayLeaveScreen);
    harness.StepFrames(1);
    const std::vector<std::string> expected = {"Canvas/List", "Canvas/List", "Canvas/List", "Canvas/Follow",
                                               "Canvas/PopUps/Dialog/Body"};
    EXPECT_EQ(Paths(), expected);
    // Undeclared, the parked drawer's title is lost.
    drawer.GetComponent<LayoutIntent>()->leeway = 0;
    std::vector<std::string> withDrawer = expected;
    withDrawer.push_back("Canvas/PopUps/Drawer/Title");
    EXPECT_EQ(Paths(), withDrawer);
}

}  // namespace
