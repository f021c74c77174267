/*
 * Drives the contest hub against the devserver: the list behind each tab and sub-tab, the stored
 * season, and the panels and details that open over it. The fixture's constructor has already
 * opened the screen, so list checks poll with Until, because the contests arrive in a later reply.
 * Lists are compared as ids in order, so a reordered list fails just as a wrong one does. Test and
 * hub also meet in the preferences, which hold the season, a pending contest and the welcome flag.
 */
#include "contest/ContestScreenFixture.h"

#include "src/contest/ContestHost.h"
#include "src/contest/details/ContestDetailsView.h"
#include "src/contest/hub/ContestsList.h"
#include "src/contest/hub/MultiContestCell.h"

#include "engine/device/Preferences.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game::testing {
namespace {

class ContestHubTest : public ContestScreenTest {
protected:
    MultiContestManager* Hub() { return Find<MultiContestManager>(); }
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const ContestData& contest : Hub()->contests()) ids.push_back(contest.contest_id);
        return ids;
    }
    // Hub() can still be null while polling, so it is tested before Ids() dereferences it.
    [[nodiscard]] bool ListShows(const std::vector<std::string>& ids) {
        return Until([&] { return Hub() && Ids() == ids; });
    }
};

// CurrentSeason is static, so no screen is needed. Position in the list decides, not the year: s-3
// wins although s-4 also runs and has the later year.
TEST(MultiContestManager, TheCurrentSeasonIsTheFirstRunningOne) {
    const std::vector<SeasonMetaData> seasons{{"s-1", "COMPLETED", "2022"}, {"s-2", "SCHEDULED", "2025"},
                                              {"s-3", "RUNNING", "2024"}, {"s-4", "RUNNING", "2026"}};
    ASSERT_NE(MultiContestManager::CurrentSeason(seasons), nullptr);
    EXPECT_EQ(MultiContestManager::CurrentSeason(seasons)->id, "s-3");
    EXPECT_EQ(MultiContestManager::CurrentSeason({{"s-1", "COMPLETED", ""}}), nullptr);
}

TEST_F(ContestHubTest, OpensOnAllContestsWithTheSeasonStoredAndItsHelpText) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(ListShows({"free-week", "free-limited", "coin-classic", "vip-lounge", "full-house", "live-derby", "done-cup"}));
    EXPECT_EQ(engine::Preferences::Instance().GetString("season_id"), "s-2024");
    EXPECT_NE(Hub()->helpText.find("CARDS FROM YOUR 2024 COLLECTIONS"), std::string::npos);
    EXPECT_NE(Hub()->helpText.find("IN THE 2024 ZARVO STORE"), std::string::npos);
    EXPECT_TRUE(Hub()->tabBar->activeSelf());
}

TEST_F(ContestHubTest, MyContestsSplitByStatusAndOnlyTheLastChosenSubTabShows) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(ListShows({"free-week", "free-limited", "coin-classic", "vip-lounge", "full-house", "live-derby", "done-cup"}));
    Hub()->SelectTab(1);
    // Held as a reference across the sub-tab switches below, so these must refill the same list
    // object rather than replace it.
    ContestsList& mine = *Hub()->shownList();
    ASSERT_EQ(mine.contestType, EContestType::MYCONTEST);
    // Upcoming has none of the user's; the text says which.
    ASSERT_TRUE(Until([&] { return mine.emptyState->activeSelf() && mine.emptyText->text() == "YOU HAVE NOT JOINED ANY UPCOMING CONTEST"; }));
    // Live, then completed, then live again before any reply: only live's list is taken.
    mine.SelectSubTab(1);
    // A single frame lets the choice take effect without waiting for its reply.
    harness.StepFrames(1);
    mine.SelectSubTab(2);
    harness.StepFrames(1);
    mine.SelectSubTab(1);
    ASSERT_TRUE(ListShows({"live-derby"}));
    // The list is already right here; the extra time and the drain give late replies their chance
    // to overwrite it.
    harness.StepSeconds(0.5);
    MainThreadQueue::Drain();
    EXPECT_EQ(Ids(), std::vector<std::string>{"live-derby"});
    EXPECT_EQ(mine.selectedSubTabType, EContestSubType::RUNNING);
    mine.SelectSubTab(2);
    ASSERT_TRUE(ListShows({"done-cup"}));
}

TEST_F(ContestHubTest, AJoinedContestOpensItsDetailsOnTheTabOfItsStatus) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Until([&] { return Hub() && Ids().size() == 7; }));
    const std::pair<const char*, int> cases[] = {{"live-derby", 2}, {"done-cup", 1}};
    for (const auto& [id, tab] : cases) {
        MultiContestCell* cell = nullptr;
        // Looked up afresh in each round, so no cell pointer from before the details opened is
        // used again.
        for (const auto& c : Hub()->shownList()->cells())
            if (c && c->data.contest_id == id) cell = c.get();
        ASSERT_NE(cell, nullptr) << id;
        cell->EnterContest();
        harness.StepFrames(2);
        auto* details = Find<ContestDetailsView>();
        ASSERT_NE(details, nullptr) << id;
        EXPECT_EQ(details->currentTab(), tab) << id;
        EXPECT_EQ(details->contest().contest_id, id);
        ContestHost::DismissAllSubviews(0);
        // The next round needs the old details gone, or Find could return the previous contest's
        // view.
        ASSERT_TRUE(Until([&] { return Find<ContestDetailsView>() == nullptr && Ids().size() == 7; })) << id;
    }
}

TEST_F(ContestHubTest, APendingContestOpensOnceTheListShowsItAndIsForgotten) {
    ASSERT_TRUE(started);
    engine::Preferences::Instance().SetString("contest_id", "live-derby");
    ASSERT_TRUE(Until([&] { return Find<ContestDetailsView>() != nullptr; }));
    EXPECT_EQ(Find<ContestDetailsView>()->contest().contest_id, "live-derby");
    EXPECT_FALSE(engine::Preferences::Instance().HasKey("contest_id"));
}

TEST_F(ContestHubTest, TheWelcomePanelComesTwoSecondsInUntilItHasBeenClosed) {
    ASSERT_TRUE(started);
    // The fixture marked the panel as seen; this undoes it before the two seconds are up.
    engine::Preferences::Instance().DeleteKey("ContestTutorial");
    // Nothing may advance the time before this: 1.9 seconds end just short of the two, and 0.2
    // more make 2.1.
    harness.StepSeconds(1.9);
    EXPECT_EQ(engine::GameObject::Find("ContestWelcomePanel"), nullptr);
    harness.StepSeconds(0.2);
    engine::GameObject* welcome = engine::GameObject::Find("ContestWelcomePanel");
    ASSERT_NE(welcome, nullptr);
    ASSERT_TRUE(harness.Tap("LET'S GO"));
    harness.StepFrames(1);
    EXPECT_EQ(engine::GameObject::Find("ContestWelcomePanel"), nullptr);
    EXPECT_EQ(engine::Preferences::Instance().GetString("ContestTutorial"), "true");
}

TEST_F(ContestHubTest, TheChatChannelsAreTheJoinedContestsOnly) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Until([&] { return Hub() && !Hub()->contests().empty(); }));
    // The wait is on chatChannels and not on contests, which is already filled. Of the seven
    // listed contests two are joined, and their order counts too.
    Hub()->CallContestListAPI();
    ASSERT_TRUE(Until([&] { return !Hub()->chatChannels.empty(); }));
    EXPECT_EQ(Hub()->chatChannels, (std::vector<std::string>{"live-derby", "done-cup"}));
}

}  // namespace
}  // namespace game::testing
