#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LayoutAudit.h"
#include "engine/media/Texture.h"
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

// The screen with a bottom menu and a pay button: the button's "PLAY" and its coin glyph are
// siblings, the coin on the label's last letter; a picture half under the title; the CAPTURE
// button half under the bottom menu, which is drawn over it.
void BuildCrowdedScreen(engine::Scene&) {
    engine::TemplateBuilder b;
    auto& canvas = b.Canvas("Canvas");
    auto& pay = b.Button(canvas, "PayButton", "PLAY", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 400}, {600, 128}));
    b.Text(pay.gameObject(), "CoinIcon", "$", engine::Anchored({0.5f, 0}, {0.5f, 1}, {0, 0.5f}, {40, 0}, {60, 0}));
    auto& title = b.Text(canvas, "Title", "MYSTERY BOX", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -300}, {0, 100}));
    title.gameObject();
    auto& badge = b.Image(canvas, "Badge", engine::Color::White(), engine::Anchored({0, 1}, {0, 1}, {0, 1}, {500, -320}, {100, 100}));
    auto texture = std::make_shared<engine::Texture>(engine::Texture{1, 1, {255, 255, 255, 255}, "badge", 1});
    badge.SetSprite(std::make_shared<engine::Sprite>(engine::Sprite{texture, {0, 0, 1, 1}}));
    b.Button(canvas, "CaptureButton", "CAPTURE", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 150}, {360, 158}));
    auto& menu = b.Image(canvas, "BottomMenu", engine::Color::White(), engine::BottomBand(200)).gameObject();
    engine::DeclareLayoutRole(menu, LayoutIntent::Role::Chrome);
    b.Button(menu, "Home", "HOME", engine::Anchored({0, 0}, {0, 1}, {0, 0.5f}, {20, 0}, {200, 0}));
}

struct CrowdedScreenTest : ::testing::Test {
    void SetUp() override {
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::RegisterScene(0, "Crowded", BuildCrowdedScreen);
        ASSERT_TRUE(harness.Boot(0));
    }
    void TearDown() override { engine::SceneManager::ClearRegistry(); }

    // A text's lines as a renderer would measure them: width x height about its box's centre (y down).
    engine::TextFit Lines(const std::string& path, float width, float height) {
        engine::GameObject* go = harness.Find(path);
        const engine::Rect r = go->transform().WorldRect();
        const float top = harness.world().ScreenSize().y - r.yMax();
        engine::TextFit fit;
        fit.object = go;
        fit.path = path;
        fit.text = go->GetComponent<engine::Text>()->text();
        fit.box = {r.x, top, r.width, r.height};
        fit.lines = {r.x + (r.width - width) / 2, top + (r.height - height) / 2, width, height};
        fit.width = static_cast<int>(width);
        fit.height = static_cast<int>(height);
        return fit;
    }
    std::vector<std::string> Faults(const std::vector<engine::TextFit>& texts) {
        std::vector<std::string> found;
        for (const engine::LayoutFault& fault : engine::FindLayoutFaults(harness.world(), texts))
            found.push_back(fault.path + ": " + fault.what);
        return found;
    }

    engine::Harness harness;
};

bool Has(const std::vector<std::string>& faults, const std::string& path, const std::string& word) {
    for (const std::string& fault : faults)
        if (fault.starts_with(path + ": ") && fault.find(word) != std::string::npos) return true;
    return false;
}

TEST_F(CrowdedScreenTest, ATextRunningIntoItsCoinOrAPictureAndAControlUnderTheBottomMenuAreFaults) {
    // "PLAY" 160 wide about the button's centre (460..620 of the screen): the coin stands at 580.
    const std::vector<std::string> faults =
        Faults({Lines("Canvas/PayButton/Text", 160, 60), Lines("Canvas/PayButton/CoinIcon", 40, 60), Lines("Canvas/Title", 400, 80)});
    EXPECT_TRUE(Has(faults, "Canvas/PayButton/Text", "run into the text Canvas/PayButton/CoinIcon")) << ::testing::PrintToString(faults);
    EXPECT_TRUE(Has(faults, "Canvas/Title", "run into the picture Canvas/Badge")) << ::testing::PrintToString(faults);
    EXPECT_TRUE(Has(faults, "Canvas/CaptureButton", "lies under Canvas/BottomMenu")) << ::testing::PrintToString(faults);
    EXPECT_FALSE(Has(faults, "Canvas/BottomMenu/Home", "")) << "the menu's own tab is no fault";
    EXPECT_EQ(faults.size(), 3u) << ::testing::PrintToString(faults);
}

// A shorter "PLAY", clear of its coin, a title clear of the badge and the button above the menu
// pass; a group that means its texts to overlap may.
TEST_F(CrowdedScreenTest, TextsClearOfTheirSiblingsAndAControlAboveTheMenuPass) {
    harness.Find("Canvas/CaptureButton")->transform().SetAnchoredPosition({0, 220});
    harness.Find("Canvas/Badge")->transform().SetAnchoredPosition({900, -320});
    harness.StepFrames(1);
    EXPECT_EQ(Faults({Lines("Canvas/PayButton/Text", 100, 60), Lines("Canvas/PayButton/CoinIcon", 40, 60),
                      Lines("Canvas/Title", 400, 80)}),
              std::vector<std::string>{});
    engine::DeclareLayoutLeeway(*harness.Find("Canvas/PayButton"), LayoutIntent::MayOverlap);
    EXPECT_EQ(Faults({Lines("Canvas/PayButton/Text", 160, 60), Lines("Canvas/PayButton/CoinIcon", 40, 60)}),
              std::vector<std::string>{});
}

}  // namespace
