/*
 * Builds the back of a card from its template and checks the texts, visibility and fill that the
 * view shows. Statistics lines come from static functions and need no view. The other tests fill
 * the same view more than once, because a later call must undo or keep what an earlier one left.
 * SetView takes the card's own data, and SetCardBackDetails the details that may be absent.
 */
#include "src/collection/bigcard/CardBackView.h"
#include "src/collection/cards/CardViewTemplates.h"

#include "engine/core/World.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

// Builds a fresh card back for each test, so no text carries over between tests.
struct CardBackViewTest : ::testing::Test {
    CardBackViewTest() {
        engine::TemplateBuilder b;
        auto& root = b.Panel("Card", engine::Centered(760, 1064));
        view = BuildCardBack(b, root).GetComponent<CardBackView>();
    }
    // As a member, the world exists before the constructor body builds the panel and lasts through
    // the test.
    engine::World world;
    CardBackView* view = nullptr;
};

TEST_F(CardBackViewTest, EachPositionGroupHasItsSevenLines) {
    CardBackMoreInfo info;
    info.attempts = 31;
    info.ydsAtt = 4.25;
    info.avgYards = 11;
    info.forcedFumbles = 2;
    info.fgAvgYards = 38.5;
    struct Case {
        const char* group;
        int line;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"QB", 0, "PASS ATT 31"}, {"RB", 6, "AVG RUSH ATT 4.25"}, {"REC", 6, "YDS REC 11"},
        {"DEF", 6, "FORCE FUM 2"}, {"K", 6, "FG AVG 38.5"},
    };
    for (const Case& c : cases) {
        const auto lines = CardBackView::StatisticsLines(c.group, info);
        ASSERT_TRUE(lines) << c.group;
        EXPECT_EQ((*lines)[static_cast<std::size_t>(c.line)], c.text);
    }
    // Groups match exactly and by case, so "qb" gets no lines although "QB" does.
    for (const char* group : {"TE", "", "qb"}) EXPECT_FALSE(CardBackView::StatisticsLines(group, info)) << group;
    EXPECT_EQ(CardBackView::NumberText(65.5), "65.5");
    EXPECT_EQ(CardBackView::NumberText(402), "402");
}

TEST_F(CardBackViewTest, TheCardsOwnDataFillsTheBack) {
    ASSERT_NE(view, nullptr);
    Card card;
    // A rank of 0 and a count of 1 are the values that hide their parts, and speed 700 fills 0.7
    // of the bar, a scale of 1000.
    card.power_rank = 0;
    card.card_count = 1;
    card.speed = 700;
    card.multiplier = 3;
    card.team_name = "League Stars";
    view->SetView(card);
    EXPECT_FALSE(view->powerRankParent->activeSelf());
    EXPECT_FALSE(view->countBackground->activeSelf());
    EXPECT_FLOAT_EQ(view->speedFill->fillAmount(), 0.7f);
    EXPECT_EQ(view->multiplierText->text(), "3x");
    EXPECT_EQ(view->teamNameText->text(), "League Stars");
    EXPECT_EQ(view->playerNameText->text(), "PLAYER") << "no name keeps the template's";
    EXPECT_EQ(view->logoImage->transform().sizeDelta().x, CardBackView::LOGO_SIDE) << "no logo in the store";
    // The same view is filled again, so the parts hidden before must be switched back on.
    card.power_rank = 9;
    card.card_count = 4;
    view->SetView(card);
    EXPECT_TRUE(view->powerRankParent->activeSelf());
    EXPECT_EQ(view->countText->text(), "4");
}

TEST_F(CardBackViewTest, TheGameLineIsLiveOrUpcoming) {
    CardBackDetail detail;
    detail.playerPosition = "TE";
    // A status other than "inprogress" gives the upcoming label here, and without a game time or
    // names the other texts stay empty.
    detail.game.gameStatus = "closed";
    view->SetCardBackDetails(detail);
    EXPECT_EQ(view->gameLabel->text(), "UPCOMING:");
    EXPECT_EQ(view->dateText->text(), "");
    EXPECT_EQ(view->teamsText->text(), "");
    EXPECT_EQ(view->gameInfo[0]->text(), "-") << "no lines outside the five groups";

    detail.game.gameStatus = "inprogress";
    detail.lastGameTime = 1726000000000;
    detail.teamName = "Minutemen";
    detail.lastGameOpponent = "Cheesemakers";
    detail.GP = 12;
    detail.averageGP = 7.5;
    view->SetCardBackDetails(detail);
    EXPECT_EQ(view->gameLabel->text(), "LIVE:");
    // Only checked for being filled; the exact date text is left open.
    EXPECT_FALSE(view->dateText->text().empty());
    EXPECT_EQ(view->teamsText->text(), "Minutemen vs Cheesemakers");
    EXPECT_EQ(view->gpText->text(), "12");
    EXPECT_EQ(view->gpAverageText->text(), "7.5");
    EXPECT_EQ(view->positionText->text(), "TE");

    detail.lastGameOpponent = "";
    // The marker shows that an empty opponent leaves the teams text untouched instead of clearing
    // it.
    view->teamsText->SetText("kept");
    view->SetCardBackDetails(detail);
    EXPECT_EQ(view->teamsText->text(), "kept");
    // Absent details change nothing, so the label from the live game stays.
    view->SetCardBackDetails(std::nullopt);
    EXPECT_EQ(view->gameLabel->text(), "LIVE:");
}

}  // namespace
}  // namespace game::testing
