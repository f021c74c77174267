/*
 * Checks how the top bar draws the user's level: the fill of the XP bar, the colours, the
 * two-digit number and the pop-up with the XP still needed. SetUp opens the home scene and then
 * installs a small level table, and AtLevel places the user in it and redraws. The fill is read as
 * the x scale of the bar's image, where 0 is empty and 1 is full.
 */
#include "core/chrome/ChromeFixture.h"

#include "src/cardhunter/CardHunterController.h"
#include "src/home/screen/LevelInfoView.h"

#include "engine/ui/Layout.h"

#include <cmath>
#include <vector>

namespace game::testing {
namespace {

const engine::Color RED = engine::Color::FromBytes(255, 0, 0);
const engine::Color GREEN = engine::Color::FromBytes(0, 255, 0);
const engine::Color BLUE = engine::Color::FromBytes(0, 0, 255);

class TopPanelLevelTest : public ChromeTest {
protected:
    void SetUp() override {
        UseReadyScreens({"HomePanel"});
        ASSERT_TRUE(SwitchAndWait(SceneType::HomeScene));
        bar = Bar();
        ASSERT_NE(bar, nullptr);
        // The fourth level starts and ends at the same XP.
        data().levelDetails = std::vector<LevelsDetail>{
            {0, 100, 1, "#FF0000"}, {100, 200, 2, "#00FF00"}, {200, 300, 3, "#0000FF"}, {300, 300, 4, "#FFFF00"}};
    }
    // The updated flag is raised before SetView, which clears it again once the level has been
    // drawn.
    void AtLevel(int level, int xp) {
        user().score.level = level;
        user().score.xp_points = xp;
        data().isLevelUpdated = true;
        bar->SetView();
    }
    float BarScale() const { return bar->levelImage->transform().localScale().x; }

    TopPanel* bar = nullptr;
};

TEST_F(TopPanelLevelTest, TheBarShowsProgressInTheLevelAndThePreviousLevelsColour) {
    // Level 3 runs from 200 to 300, so 250 XP gives (250 - 200) / 100 = 0.5.
    AtLevel(3, 250);
    EXPECT_EQ(data().nextLevelDetails.level_number, 3);
    EXPECT_FALSE(data().isLevelUpdated) << "cleared once drawn";
    EXPECT_FLOAT_EQ(BarScale(), 0.5f);
    EXPECT_FLOAT_EQ(bar->levelImage->transform().localScale().y, 1.0f);
    EXPECT_EQ(bar->levelImage->color(), BLUE) << "the bar: this level's colour";
    EXPECT_EQ(bar->levelMaskImage->color(), GREEN) << "the emblem: the previous level's";
    EXPECT_EQ(bar->levelText->color(), GREEN);
    EXPECT_EQ(bar->levelNumber->color(), GREEN);
    EXPECT_EQ(bar->levelNumber->text(), "03");
    EXPECT_EQ(bar->coinsText->text(), "1000");
}

TEST_F(TopPanelLevelTest, LevelOneIsWhite) {
    // Painted red beforehand, so that white afterwards proves the emblem was drawn and did not
    // just keep its colour.
    bar->levelMaskImage->SetColor(RED);
    // 25 of 100 XP gives 0.25. Level 1 has no level before it to take a colour from, so the emblem
    // and texts are white while the bar keeps its own red.
    AtLevel(1, 25);
    EXPECT_FLOAT_EQ(BarScale(), 0.25f);
    EXPECT_EQ(bar->levelImage->color(), RED);
    EXPECT_EQ(bar->levelMaskImage->color(), engine::Color::White());
    EXPECT_EQ(bar->levelText->color(), engine::Color::White());
    EXPECT_EQ(bar->levelNumber->color(), engine::Color::White());
    EXPECT_EQ(bar->levelNumber->text(), "01");
}

TEST_F(TopPanelLevelTest, ALevelWhoseStartAndEndAreEqualIsFullOnceReached) {
    // The span of level 4 is 300 - 300 = 0, so progress cannot be found by dividing. At 300 XP or
    // more the bar is full, and at 299 it is empty.
    const struct {
        int xp;
        float scale;
    } cases[] = {{300, 1.0f}, {310, 1.0f}, {299, 0.0f}};
    for (const auto& c : cases) {
        AtLevel(4, c.xp);
        EXPECT_TRUE(std::isfinite(BarScale())) << c.xp;
        EXPECT_FLOAT_EQ(BarScale(), c.scale) << c.xp;
        // The animated path has to give the same fill as the direct one. 2.1 s is just longer than
        // the move.
        bar->SetXPMove();
        harness.StepSeconds(2.1);
        EXPECT_FLOAT_EQ(BarScale(), c.scale) << c.xp << " after the XP move";
    }
}

TEST_F(TopPanelLevelTest, GainedXPMoveTheBarOverTwoSeconds) {
    AtLevel(3, 250);
    // The XP changes without a redraw, so the bar starts from 0.5 and moves to (275 - 200) / 100 =
    // 0.75.
    user().score.xp_points = 275;
    bar->SetXPMove();
    harness.StepSeconds(1);
    EXPECT_GT(BarScale(), 0.5f);
    EXPECT_LT(BarScale(), 0.75f);
    harness.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(BarScale(), 0.75f);
}

TEST_F(TopPanelLevelTest, ALevelOutsideTheTableLeavesTheDisplayAsItWas) {
    AtLevel(3, 250);
    // The table ends at level 4, so no row matches level 9. The flag stays raised because nothing
    // was drawn, and the details and the fill of level 3 remain.
    user().score.level = 9;
    data().isLevelUpdated = true;
    bar->SetLevelFill();
    EXPECT_TRUE(data().isLevelUpdated);
    EXPECT_EQ(data().nextLevelDetails.level_number, 3);
    EXPECT_FLOAT_EQ(BarScale(), 0.5f);
}

TEST_F(TopPanelLevelTest, TheLevelButtonOpensTheLevelPopUpWithTheXPStillNeeded) {
    engine::Resources::ReplaceTemplate(TopPanel::LEVEL_INFO_PATH, [](engine::TemplateBuilder& b) -> engine::GameObject& {
        auto& root = b.Panel("LevelInfoPopUp", engine::Stretch());
        root.AddComponent<LevelInfoView>();
        return root;
    });
    // Created before the tap, so that it is there to be told to block touches when the pop-up
    // opens.
    auto& hunter = engine::GameObject::Create("CardHunter").AddComponent<CardHunterController>();
    AtLevel(3, 250);
    ASSERT_TRUE(harness.Tap("TopCanvas/TopPanel/TopPanelinfo/Level_group/LevelButton"));
    auto* view = engine::GameObject::FindObjectOfType<LevelInfoView>();
    ASSERT_NE(view, nullptr);
    // Level 3 ends at 300 XP and the user has 250.
    EXPECT_EQ(view->xpNeed, 50);
    EXPECT_EQ(view->gameObject().parent(), NavigationServices::Current().GetSceneHandler()->alertCanvas.get())
        << "on the alert canvas";
    EXPECT_TRUE(hunter.canBlockTouches);
}

}  // namespace
}  // namespace game::testing
