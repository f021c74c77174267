/*
 * Walks through entering a contest against the devserver: the hub list, the team builder with its
 * budget and card grid, the captain choice and the join. The helpers look up the live screens at
 * each call, because these come and go, and wait for the replies that fill them. Order matters in
 * the long flow: a position's cards must have arrived before a tile is tapped, and four cards must
 * be picked before the captain screen opens. The filter test swaps in a recording panel and sends
 * its choices by hand.
 */
#include "contest/ContestScreenFixture.h"

#include "src/contest/builder/ContestCardCell.h"
#include "src/contest/builder/ContestPositionScroll.h"
#include "src/contest/builder/ContestTeamCreation.h"
#include "src/contest/captain/CaptainItem.h"
#include "src/contest/captain/ContestCaptainSelection.h"
#include "src/contest/grid/ContestFilterPanel.h"
#include "src/base/FeatureRegistry.h"
#include "src/contest/grid/ContestCardTile.h"
#include "src/contest/grid/ContestCardsTableView.h"
#include "src/contest/hub/MultiContestCell.h"
#include "src/model/CardPositions.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// A user's road through the contest screens against the devserver.
class ContestScreensTest : public ContestScreenTest {
protected:
    MultiContestManager* List() { return Find<MultiContestManager>(); }
    ContestTeamCreation* Builder() { return Find<ContestTeamCreation>(); }
    // Null until the builder exists, so the waits can test it before they read the grid.
    ContestCardsTableView* Grid() { return Builder() ? Builder()->grid.get() : nullptr; }
    // Opens the builder of the contest from its row's JOIN button.
    [[nodiscard]] bool OpenBuilder(const std::string& contestId) {
        if (!Until([&] { return List() && !List()->contests().empty(); })) return false;
        // Tapped by its full path, since the name JoinButton alone does not say which contest is
        // meant.
        if (!harness.Tap(PathOf("MultiContestCell_" + contestId) + "/JoinButton")) return false;
        // More than one card, because the BUY PACK tile alone already makes a size of one.
        return Until([&] { return Grid() && Grid()->list().userCards().size() > 1; });
    }
    // Gives the bare name back when no row carries it, which leaves the miss to the tap that
    // follows.
    std::string PathOf(const std::string& name) {
        for (auto* row : engine::GameObject::FindObjectsOfType<MultiContestCell>())
            if (row->gameObject().name() == name) return row->gameObject().Path();
        return name;
    }
    // Switches the carousel to code and waits for its cards.
    [[nodiscard]] bool SwitchTo(const std::string& code) {
        Builder()->carousel->Select(code);
        // Builder and grid must both have reached the new position. The card count alone would
        // prove nothing, as the previous position's cards satisfy it too.
        return Until([&] {
            return Builder()->currentPosition == code && Grid()->list().userCards().size() > 1 &&
                   Grid()->mSelectedPosition == CardPositions::GetPositionString(code);
        });
    }
    // Taps the first grid tile not picked yet whose card passes keep.
    bool TapTile(const std::function<bool(const Card&)>& keep) {
        // Passes over empty, hidden, dummy and already picked tiles. False means that nothing was
        // tapped, so callers assert the result.
        for (const auto& tile : Grid()->tiles()) {
            if (!tile || !tile->gameObject().activeSelf() || tile->Item.isDummy || tile->pickedMark->activeSelf() ||
                !keep(tile->Item))
                continue;
            tile->TapAction();
            harness.StepFrames(2);
            return true;
        }
        return false;
    }
};

TEST_F(ContestScreensTest, TheListShowsTheRunningSeasonsContestsAndReportsReady) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Until([&] { return List() && List()->contests().size() >= 3; }));
    EXPECT_EQ(List()->season_id, "s-2024");
    MultiContestCell* free = nullptr;
    for (auto* row : engine::GameObject::FindObjectsOfType<MultiContestCell>())
        if (row->data.contest_id == "free-week") free = row;
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->feeText->text(), "FREE");
    // activeInHierarchy also needs the parents to be active, so this proves more than the label's
    // own switch would.
    EXPECT_TRUE(free->feeText->gameObject().activeInHierarchy());
    EXPECT_FALSE(free->seatsText->gameObject().activeSelf());  // no seat limit
    EXPECT_FALSE(free->timerText->text().empty());
}

TEST_F(ContestScreensTest, PicksCountOverBudgetIsRefusedAndAFreeContestIsJoinedWithACaptain) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(OpenBuilder("free-week"));
    // Valid until the join closes the sub-screens; after that the test goes through Find and
    // List() again.
    ContestTeamCreation& builder = *Builder();
    EXPECT_EQ(builder.MaxAllowedMultiplier, 100);
    EXPECT_EQ(Grid()->list().userCards().front().card_name, "BUY PACK");
    EXPECT_EQ(builder.instructionText->text(), "SELECT MAX  1  QB");

    // A quarterback is picked: it sits in slot tile one and the counters move.
    ASSERT_TRUE(TapTile([](const Card&) { return true; }));
    ASSERT_TRUE(builder.slotTiles[0]->isCardLoaded);
    // Read from the slot, because the devserver decides which card comes first. The budget text
    // shows what is left: a multiplier of 8 would turn 100 into 92.
    const int qbMultiplier = builder.slotTiles[0]->card.multiplier;
    EXPECT_EQ(builder.TotalPlayerSelected, 1);
    EXPECT_EQ(builder.budgetText->text(), std::to_string(100 - qbMultiplier));
    // A second quarterback: the position is full, nothing changes.
    ASSERT_TRUE(TapTile([](const Card&) { return true; }));
    EXPECT_EQ(Alert() ? Alert()->ShownTitle() : "", "INFORMATION");
    EXPECT_EQ(AlertText(), "CARD ALREADY IN PLACE FOR THIS POSITION\n\nYOU CAN MOVE TO THE NEXT POSITION");
    Answer(false);
    EXPECT_EQ(builder.TotalPlayerSelected, 1);

    // Over budget: one more than the budget leaves is refused with the budget named.
    ASSERT_TRUE(SwitchTo("K"));
    EXPECT_EQ(builder.instructionText->text(), "SELECT MAX  1  K");
    int top = 0;
    for (const Card& card : Grid()->list().userCards()) top = std::max(top, card.multiplier);
    ASSERT_GT(top, 0);
    // Leaves a budget of top - 1. With a top of 9 the total becomes 92 and 8 are left, so the card
    // would bring it to 101.
    builder.TotalMultiplier = 101 - top;
    ASSERT_TRUE(TapTile([top](const Card& card) { return card.multiplier == top; }));
    EXPECT_EQ(Alert() ? Alert()->ShownTitle() : "", "WARNING");
    EXPECT_EQ(AlertText(), "MAX MULTIPLIER CANNOT EXCEED  <color=#FFDB2BFF>\"100\"</color> \n\n"
                           "TRY USING A LOWER MULTIPLIER CARD TO FILL THIS POSITION");
    Answer(false);
    EXPECT_EQ(builder.TotalPlayerSelected, 1);
    // Puts the real sum back, since the picks below are counted against it.
    builder.TotalMultiplier = qbMultiplier;

    // Locking with one card asks for four.
    builder.CreateTeam();
    harness.StepFrames(2);
    EXPECT_EQ(AlertText(), "YOU REQUIRE A MINIMUM OF 4 CARDS TO LOCK YOUR TEAM \n\nPLEASE FILL THE MINIMUM CARDS NEEDED");
    Answer(false);

    // The kicker was refused above, so that slot is still empty. With the quarterback these three
    // make the four cards that locking asks for.
    for (const char* code : {"K", "TE", "DEF"}) {
        ASSERT_TRUE(SwitchTo(code)) << code;
        ASSERT_TRUE(TapTile([](const Card&) { return true; })) << code;
        ASSERT_EQ(Alert(), nullptr) << AlertText();
    }
    EXPECT_EQ(builder.TotalPlayerSelected, 4);

    // Unpicking from the slot tile frees it; picking again brings the count back.
    builder.slotTiles[0]->TapAction();
    harness.StepFrames(2);
    EXPECT_EQ(builder.TotalPlayerSelected, 3);
    EXPECT_FALSE(builder.slotTiles[0]->isCardLoaded);
    ASSERT_TRUE(TapTile([](const Card&) { return true; }));
    EXPECT_EQ(builder.TotalPlayerSelected, 4);

    builder.CreateTeam();
    ASSERT_TRUE(Until([&] { return Find<ContestCaptainSelection>() != nullptr; }));
    ContestCaptainSelection& captain = *Find<ContestCaptainSelection>();
    ASSERT_EQ(captain.items().size(), 4u);
    EXPECT_FALSE(captain.confirmButton->interactable());
    // Two taps in a row show that the choice moves instead of adding up: the first item loses it
    // when the second gains it.
    captain.items()[0]->TapAction();
    captain.items()[1]->TapAction();
    EXPECT_FALSE(captain.items()[0]->IsSelected());
    EXPECT_TRUE(captain.items()[1]->IsSelected());
    EXPECT_FALSE(captain.team_body().quarter_back.captain);
    EXPECT_TRUE(captain.confirmButton->interactable());

    // Confirming only brings up the question; the join follows from the alert's second button.
    captain.ConfirmAction();
    ASSERT_TRUE(Until([&] { return Alert() != nullptr; }));
    EXPECT_EQ(Alert()->ShownTitle(), "JOIN CONTEST");
    EXPECT_EQ(AlertText(), "YOU ARE ABOUT TO JOIN THE CONTEST, WOULD YOU LIKE TO PROCEED?");
    Answer(true);
    // Joined: the sub-screens close and the list shows the user's contests with this one.
    ASSERT_TRUE(Until([&] { return Find<ContestTeamCreation>() == nullptr && List()->selectedTab == 1; }));
    // A wait of its own, because the tab can already be switched while its list is still on the
    // way.
    ASSERT_TRUE(Until([&] {
        for (const auto& contest : List()->contests())
            if (contest.contest_id == "free-week") return true;
        return false;
    }));
    EXPECT_EQ(data.userDataModel->score.coins, 60);
}

TEST_F(ContestScreensTest, TakingACardBackFreesItsSlotAndAsksAgainOnlyWhenTheBudgetLeftWasBelowItsMultiplier) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(OpenBuilder("free-week"));
    ContestTeamCreation& builder = *Builder();
    // Counts over the server's whole request log, so a result only means something against a count
    // taken earlier.
    auto eligibleAsks = [&] {
        int count = 0;
        for (const auto& request : server->Requests())
            count += request.path.find("eligible-team-cards") != std::string::npos ? 1 : 0;
        return count;
    };
    // The budget left before the removal against the card's multiplier: equal asks nothing,
    // one below asks page 0 again.
    for (const int shortBy : {0, 1}) {
        // A multiplier of 0 would free no budget, and the two cases could not be told apart from
        // the totals.
        ASSERT_TRUE(TapTile([](const Card& card) { return card.multiplier > 0; })) << shortBy;
        ASSERT_TRUE(builder.slotTiles[0]->isCardLoaded);
        const int multiplier = builder.slotTiles[0]->card.multiplier;
        ASSERT_EQ(Grid()->cardCount, 1);
        // The total is set by hand to reach the exact boundary. With a multiplier of 8 and shortBy
        // 1 it becomes 93, which leaves 7; the removal brings it to 85 and the budget text to 15.
        builder.TotalMultiplier = 100 - multiplier + shortBy;  // the budget left is multiplier - shortBy
        const int before = eligibleAsks();
        builder.slotTiles[0]->TapAction();
        harness.StepFrames(2);
        EXPECT_EQ(builder.TotalPlayerSelected, 0) << shortBy;
        EXPECT_EQ(builder.TotalMultiplier, 100 - 2 * multiplier + shortBy) << shortBy;
        EXPECT_EQ(builder.budgetText->text(), std::to_string(2 * multiplier - shortBy)) << shortBy;
        EXPECT_EQ(builder.countText->text(), "0") << shortBy;
        EXPECT_EQ(Grid()->cardCount, 0) << shortBy;
        EXPECT_FALSE(builder.slotTiles[0]->isCardLoaded);
        EXPECT_TRUE(Grid()->picks.List("QB").empty());
        if (shortBy == 0) {
            // A request that must not come cannot be waited for, so a full second passes before
            // the counts are compared.
            RunFor(1.0);
            EXPECT_EQ(eligibleAsks(), before) << "a budget left equal to the multiplier asks nothing";
        } else {
            EXPECT_TRUE(Until([&] { return eligibleAsks() > before; }, 3.0)) << "the larger budget asks page 0 again";
            ASSERT_TRUE(Until([&] { return Grid()->list().userCards().size() > 1; }));
        }
        // The removal worked on a made-up total, so it is set to what no cards add up to before
        // the next round picks.
        builder.TotalMultiplier = 0;
    }
}

TEST_F(ContestScreensTest, SearchAsksOnThreeCharactersAndNotOnOneOrTwo) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(OpenBuilder("free-week"));
    const std::size_t before = Grid()->list().userCards().size();
    // Three characters with the leading spaces but only one without them, and that must not be
    // enough to ask.
    Grid()->OnSearchEnter("  z");
    Grid()->OnSearchEnter("zz");
    harness.StepFrames(30);
    EXPECT_EQ(Grid()->list().userCards().size(), before);  // nothing asked
    Grid()->OnSearchEnter("zzz");
    // The devserver has no card for this keyword, so the shrunken list proves that the request
    // went out.
    EXPECT_TRUE(Until([&] { return Grid()->list().userCards().size() == 1; }));  // only the BUY PACK tile
    EXPECT_EQ(Grid()->filterBody->attributes.keyword, "zzz");
}

// Stands in for the collection's filter panel: an empty object, and the apply handler kept.
class RecordingFilterPanel : public ContestFilterPanel {
public:
    // Returns a child of parent, so the grid has a real object to show and hide. The handler is
    // kept for the test to call in place of a user's choice.
    engine::GameObject* Create(engine::GameObject& parent, int filterType, float yPos, const std::string& module,
                               Apply handler) override {
        type = filterType;
        y = yPos;
        moduleName = module;
        apply = std::move(handler);
        ++made;
        return &engine::GameObject::Create("Panel", &parent);
    }
    // The start values show whether Create ran at all: type stays -1 and made stays 0 until it
    // does.
    int type = -1, made = 0;
    float y = 0;
    std::string moduleName;
    Apply apply;
};

TEST_F(ContestScreensTest, TheFilterPanelsChoicesAreAskedFromTheFirstPage) {
    ASSERT_TRUE(started);
    RecordingFilterPanel panel;
    // Offered before the builder opens, because the panel has been made by the time the grid shows
    // its cards.
    FeatureRegistry::Current().Offer<ContestFilterPanel>(panel, "test");
    ASSERT_TRUE(OpenBuilder("free-week"));
    ASSERT_EQ(panel.made, 1);
    EXPECT_EQ(panel.type, 2);
    EXPECT_FLOAT_EQ(panel.y, -1638);
    EXPECT_EQ(panel.moduleName, "Contest");
    engine::GameObject* made = engine::GameObject::Find(Builder()->gameObject().Path() + "/CardGrid_Filter");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->activeSelf());

    // Remembered so that level + 7 below surely differs from it. Together with is_L_N set to
    // false, this makes it visible if the panel's values overwrite the grid's own.
    const int level = Grid()->filterBody->attributes.level;
    FilterBody chosen;
    chosen.attributes.teams = {"2"};
    chosen.attributes.groups = {"rookies"};
    chosen.attributes.sortBy = 3;
    chosen.attributes.sortOrder = 1;
    chosen.attributes.is_featured = true;
    chosen.attributes.level = level + 7;
    chosen.attributes.is_L_N = false;
    panel.apply(chosen, false);
    const auto& a = Grid()->filterBody->attributes;
    EXPECT_EQ(a.teams, std::vector<std::string>{"2"});
    EXPECT_EQ(a.groups, std::vector<std::string>{"rookies"});
    EXPECT_EQ(a.sortBy, 3);
    EXPECT_EQ(a.sortOrder, 1);
    EXPECT_TRUE(a.is_featured);
    // What the grid settles stays its own.
    EXPECT_EQ(a.level, level);
    EXPECT_TRUE(a.is_L_N);
    EXPECT_EQ(a.team_position, "quarter_back");
    EXPECT_EQ(a.page, 0);
    EXPECT_TRUE(Until([&] { return Grid()->list().userCards().size() > 1; }));

    // The panel hides with the grid.
    Grid()->gameObject().SetActive(false);
    EXPECT_FALSE(made->activeSelf());
}

}  // namespace
}  // namespace game::testing
