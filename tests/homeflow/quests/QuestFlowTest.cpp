/*
 * Takes the quest list from the home tile to a claimed reward, with scripted replies standing in
 * for the server. A test builds its quests as JSON; the fixture scripts that list, taps the tile
 * on the home screen and waits until the cells are there and the transition is over. The cells are
 * then read from the live scene, so the checks see what a tap, a tick or a resume leaves on
 * screen. Replies to a claim are scripted once the list is open, but before the claim is pressed.
 */
#include "home/RewardsFlowFixture.h"

#include "src/core/GameServices.h"
#include "src/home/screen/HomeModuleCell.h"
#include "src/home/quests/QuestCell.h"
#include "src/home/quests/QuestMainView.h"
#include "src/home/quests/QuestPopUp.h"
#include "src/core/services/Spinner.h"

#include "engine/device/AppLifecycle.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// One hour in seconds, the unit of secondsLeft and of the fixture's clock.
constexpr std::int64_t H = 3600;

// One quest as the server sends it, ending secondsLeft after the replies' time.
std::string Quest(const std::string& id, const std::string& activity, int target, int done, std::int64_t secondsLeft,
                  bool enabled, bool claimed, const std::string& rewards = R"([{"type":"xp","count":5}])") {
    // NOW counts seconds and e_date milliseconds, hence the factor 1000. The id and the activity
    // go in unescaped, so they must hold no quotes, and rewards must already be a JSON array.
    return R"({"_id":"r-)" + id + R"(","quest_id":")" + id + R"(","activity":")" + activity +
           R"(","activity_count":)" + std::to_string(target) + R"(,"u_activity_count":)" + std::to_string(done) +
           R"(,"e_date":)" + std::to_string((RewardsFlowTest::NOW + secondsLeft) * 1000) + R"(,"claimed":)" +
           (claimed ? "true" : "false") + R"(,"enabled":)" + (enabled ? "true" : "false") + R"(,"name":"Quest )" + id +
           R"(","quest_desc":"Do )" + id + R"(","activity_desc":"Do it all, )" + id + R"(","reward_settings":)" + rewards +
           "}";
}

// OpenQuests has to run first in a test, because the other helpers look at the scene and the
// requests it brings about.
class QuestFlowTest : public RewardsFlowTest {
protected:
    // From home to the quest scene, whose list is the quests given.
    void OpenQuests(const std::vector<std::string>& quests) {
        StartAtHome();
        std::string list = "[";
        // The opening bracket alone has length 1, so only the second and later quests get a comma
        // before them: two give [a,b] and none gives [].
        for (const auto& q : quests) list += (list.size() > 1 ? "," : "") + q;
        // Scripted before the tile is tapped, so that the answer is ready when the quest scene
        // asks for its list.
        Reply(engine::HttpMethod::Get, QUESTS_URL, Envelope(list + "]"));
        harness.StepSeconds(5);  // the tiles pop in
        // The search gives a single tile, so its caption is checked before the tap to be sure that
        // it leads to the quests.
        HomeModuleCell* tile = engine::GameObject::FindObjectOfType<HomeModuleCell>();
        ASSERT_NE(tile, nullptr);
        ASSERT_EQ(tile->moduleNameText->text(), "QUESTS");
        TapOn(tile->moduleButton->gameObject());
        ASSERT_TRUE(harness.StepUntil([&] { return Cells().size() == quests.size(); }, 10)) << Cells().size();
        // The cells can exist while the overlay of the scene switch still covers them, and the
        // tests tap right after this.
        ASSERT_TRUE(harness.StepUntil([&] { return !harness.IsActive("TransitionCanvas/Overlay"); }, 10));
    }
    // Gives the active cells in the order of the list's children. It is empty while the view or
    // its parent object is missing, so StepUntil can poll it during the scene switch.
    static std::vector<QuestCell*> Cells() {
        std::vector<QuestCell*> cells;
        auto* view = engine::GameObject::FindObjectOfType<QuestMainView>();
        if (!view || !view->questCellParent) return cells;
        for (const auto& child : view->questCellParent->children())
            if (auto* cell = child->GetComponent<QuestCell>(); cell && child->activeSelf()) cells.push_back(cell);
        return cells;
    }
    // Counts the requests to the quest's own claim address, which for q1 ends in /q1/claim.
    int Claims(const std::string& id) const { return CountRequests(std::string(QUESTS_URL) + "/" + id + "/claim"); }
};

TEST_F(QuestFlowTest, EachCellShowsItsProgressCountdownOrState) {
    OpenQuests({Quest("done", "pack", 3, 5, 30 * H + 30 * 60, false, false),
                Quest("soon", "box", 4, 1, 5 * H + 30 * 60, false, false),
                Quest("ready", "spin_wheel", 2, 2, 50 * H, true, false),
                Quest("gone", "contest_free_count", 2, 0, -60, false, false),
                Quest("taken", "by_team", 1, 1, 10 * H, true, true)});
    const auto cells = Cells();
    // What one cell should show. An empty timer means that its text is not compared.
    struct Shown {
        std::string count, timer;
        bool claim, countPanel, timerPanel, expired, jump;
        std::string caption;
    };
    // One row per quest above, in the same order. Five of three done reads 3/3, as the count stops
    // at the target. The claim button follows the enabled flag, so the full but not enabled first
    // quest has none, while the claimed last one keeps it with another caption. Only the second
    // quest, unfinished and with time left, offers the jump.
    const Shown expected[] = {
        {"3/3", " 1 DAY 6 HOURS", false, true, true, false, false, "CLAIM"},
        {"1/4", "05:29:58", false, true, true, false, true, "CLAIM"},
        {"2/2", "", true, false, true, false, false, "CLAIM"},
        {"0/2", "", false, true, false, true, false, "CLAIM"},
        {"1/1", "", true, false, true, false, false, "CLAIMED"},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QuestCell& cell = *cells[i];
        EXPECT_EQ(cell.countText->text(), expected[i].count);
        if (!expected[i].timer.empty()) EXPECT_EQ(cell.timerText->text(), expected[i].timer);
        EXPECT_EQ(cell.claimButtonObj->activeSelf(), expected[i].claim);
        EXPECT_EQ(cell.countPanelObj->activeSelf(), expected[i].countPanel);
        EXPECT_EQ(cell.expiredObj->activeSelf(), expected[i].expired);
        EXPECT_EQ(cell.isGoButtonActive, expected[i].jump);
        EXPECT_EQ(cell.claimButtonText->text(), expected[i].caption);
        // With the claim button up the count panel is off, and the timer panel is then not
        // compared; that leaves the first, second and fourth rows.
        if (expected[i].countPanel) EXPECT_EQ(cell.timerPanelObj->activeSelf(), expected[i].timerPanel);
    }
    EXPECT_EQ(cells[0]->titleText->text(), "QUEST DONE");
    EXPECT_EQ(cells[0]->descriptionText->text(), "DO DONE");
    harness.StepSeconds(1);
    EXPECT_EQ(cells[1]->timerText->text(), "05:29:57");  // a second a tick
}

TEST_F(QuestFlowTest, OnResumeTheCountdownStartsAgainFromTheServerClock) {
    OpenQuests({Quest("soon", "box", 4, 1, 5 * H + 30 * 60, false, false)});
    QuestCell& cell = *Cells()[0];
    EXPECT_EQ(cell.timerText->text(), "05:29:58");
    // The pause has to come before the clock moves, so that the hour falls wholly between pause
    // and resume.
    engine::AppLifecycle::Instance().SetPaused(true);
    localClock += H;  // an hour in the background, where no frame runs
    engine::AppLifecycle::Instance().SetPaused(false);
    // Two frames are far less than a tick of the countdown, so the lost hour can only come from a
    // fresh reading of the time: 05:29:58 becomes 04:29:58.
    harness.StepFrames(2);
    EXPECT_EQ(cell.timerText->text(), "04:29:58");
}

TEST_F(QuestFlowTest, ACountdownThatRunsOutLeavesTheCellExpired) {
    OpenQuests({Quest("last", "pack", 3, 0, 2, false, false)});
    QuestCell& cell = *Cells()[0];
    EXPECT_FALSE(cell.expiredObj->activeSelf());
    // The quest was sent with two seconds left, so three more carry it past its end while the cell
    // is on screen. The cell was not expired before, so the change comes from the countdown and
    // not from the list reply.
    harness.StepSeconds(3);
    EXPECT_TRUE(cell.expiredObj->activeSelf());
    EXPECT_FALSE(cell.timerPanelObj->activeSelf());
    EXPECT_FALSE(cell.isTimerOn);
    EXPECT_FALSE(cell.isGoButtonActive);
}

TEST_F(QuestFlowTest, AnOpenQuestLeadsToItsScreenAndADoneOneNowhere) {
    OpenQuests({Quest("packs", "pack", 3, 1, 10 * H, false, false), Quest("done", "box", 1, 1, 10 * H, false, false)});
    // The finished quest is tapped first, since after the open one a requested scene would already
    // be set and None could no longer be checked.
    TapOn(Cells()[1]->gameObject().GetChild(0));
    EXPECT_EQ(RequestedScene(), SceneType::None);
    TapOn(Cells()[0]->gameObject().GetChild(0));
    EXPECT_EQ(RequestedScene(), SceneType::StoreScene);
}

TEST_F(QuestFlowTest, TheInformationPopUpListsTheRewards) {
    // The three kinds of reward line: 36 hours of VIP split into 1 day and 12 hours, a single coin
    // takes the singular, and a pack shows its desc as sent, without capitals.
    OpenQuests({Quest("info", "pack", 3, 1, 10 * H, false, false,
                      R"([{"type":"vip","count":36},{"type":"coins","count":1},{"type":"packs","count":1,"desc":"Gold Pack"}])")});
    engine::GameObject* info = harness.Find("MainCanvas/QuestPanel/QuestList/Viewport/Content/QuestCell/CellButton/InfoButton");
    ASSERT_NE(info, nullptr);
    TapOn(*info);
    auto* popUp = engine::GameObject::FindObjectOfType<QuestPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(RequestedScene(), SceneType::None);  // the button on the cell opens only the pop-up
    EXPECT_EQ(popUp->titleText->text(), "QUEST INFO");
    // The pop-up shows activity_desc, whereas the cell in the list shows quest_desc.
    EXPECT_EQ(popUp->detailDescriptionText->text(), "DO IT ALL, INFO");
    std::vector<std::string> lines;
    for (const auto& line : popUp->rewardContent->children())
        lines.push_back(line->GetComponent<QuestPopUpReward>()->rewardText->text());
    EXPECT_EQ(lines, (std::vector<std::string>{"1 DAYS 12 HOURS OF VIP", "1 COIN", "Gold Pack"}));
    harness.Tap("CLOSE");
    harness.StepFrames(3);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<QuestPopUp>(), nullptr);
}

TEST_F(QuestFlowTest, AClaimGrantsTheRewardsOnceAndNamesEachPackInTheInventory) {
    OpenQuests({Quest("q1", "spin_wheel", 2, 2, 10 * H, true, false,
                      R"([{"type":"coins","count":100},{"type":"vip","count":24},{"type":"packs","count":1,"desc":"A"},{"type":"boxes","count":1,"desc":"B"}])")});
    Reply(engine::HttpMethod::Get, std::string(QUESTS_URL) + "/q1/claim", Envelope("{}"));
    // Read before the claim, so that the grant is checked as a difference whatever the user
    // started with.
    const int coins = Coins();
    QuestCell& cell = *Cells()[0];
    TapOn(*cell.claimButtonObj);
    harness.StepFrames(5);
    EXPECT_EQ(Claims("q1"), 1);
    EXPECT_EQ(Coins(), coins + 100);
    // The 24 hours of the VIP reward must arrive as one day and no hours, in a single start.
    ASSERT_EQ(vipStarted.size(), 1u);
    EXPECT_EQ(vipStarted[0].dd, 1);
    EXPECT_EQ(vipStarted[0].h, 0);
    for (int i = 0; i < 2; ++i) {  // one notice per pack or box line, one after the other
        SCOPED_TRACE(i);
        const auto shown = ShowingAlert();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->title, "INFORMATION");
        EXPECT_EQ(shown->text, "YOUR REWARDS ARE ADDED TO YOUR INVENTORY");
        Dismiss();
    }
    EXPECT_FALSE(ShowingAlert());
    EXPECT_EQ(cell.claimButtonText->text(), "CLAIMED");
    EXPECT_FALSE(Spinner::Current().IsRunning());
    cell.ClaimButtonAction();  // a second press, under the VIP pop-up the claim opened
    harness.StepFrames(5);
    EXPECT_EQ(Claims("q1"), 1);  // a claimed quest asks nothing more
}

TEST_F(QuestFlowTest, ARefusedClaimLeavesTheClaimOfferedAndNoSpinner) {
    OpenQuests({Quest("q2", "spin_wheel", 2, 2, 10 * H, true, false, R"([{"type":"coins","count":100}])")});
    // Written out by hand because the refusal lies in the status and message of the body, and the
    // message is what the alert shows, in capitals.
    Reply(engine::HttpMethod::Get, std::string(QUESTS_URL) + "/q2/claim",
          R"({"status":400,"message":"Not yet","timestamp":"1700000000"})");
    const int coins = Coins();
    QuestCell& cell = *Cells()[0];
    TapOn(*cell.claimButtonObj);
    harness.StepFrames(5);
    const auto shown = ShowingAlert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "NOT YET");
    Dismiss();
    EXPECT_FALSE(Spinner::Current().IsRunning());
    EXPECT_EQ(Coins(), coins);
    // The caption and the button stay as they were, so the user can try the claim again.
    EXPECT_EQ(cell.claimButtonText->text(), "CLAIM");
    EXPECT_TRUE(cell.claimButtonObj->activeSelf());
}

}  // namespace
}  // namespace game::testing
