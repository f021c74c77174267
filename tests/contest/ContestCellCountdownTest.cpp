/*
 * Puts contest cells made from their template on the main canvas, loads contest data into them and
 * checks what they show and what their buttons do. A cell is loaded first and then told the
 * server's time; the countdown runs from that time to the contest's freeze time. The harness moves
 * the virtual clock, so five minutes pass without a real wait. Entry attempts are judged by the
 * alert or the team builder that appears afterwards.
 */
#include "contest/ContestScreenFixture.h"

#include "src/contest/builder/ContestTeamCreation.h"
#include "src/contest/hub/MultiContestCell.h"
#include "src/ui/Theme.h"

#include "engine/device/AppLifecycle.h"
#include "engine/resources/Resources.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace game::testing {
namespace {

// Milliseconds since the epoch, in November 2023. The resume test relies on this lying well before
// the devserver's clock.
constexpr std::int64_t SERVER_MS = 1'700'000'000'000;

using ContestCellTest = ContestScreenTest;

// Makes a cell whose contest freezes secondsLeft after SERVER_MS. Because SetTimer runs the first
// tick at once, the returned cell already shows one second less: 3600 gives "00:59:59". The
// contest id is built from secondsLeft, so two cells with the same value share an id.
MultiContestCell& NewCell(engine::GameObject& parent, const std::string& status, std::int64_t secondsLeft) {
    auto* cell = engine::Resources::Instantiate(MultiContestCell::TEMPLATE_PATH, &parent)->GetComponent<MultiContestCell>();
    ContestData contest;
    contest.contest_id = "c-" + std::to_string(secondsLeft);
    contest.name = "Sunday sprint";
    contest.status = status;
    contest.entry_mode = "FREE";
    contest.freez_time = SERVER_MS + secondsLeft * 1000;
    cell->Load(contest);
    cell->SetTimer(SERVER_MS);
    return *cell;
}

// The first tick runs at once and takes its second, as every tick does.
TEST_F(ContestCellTest, CountdownTextsAndTheRedLastFiveMinutes) {
    struct Case {
        std::int64_t secondsLeft;
        const char* text;
        bool red;
    };
    // The cases sit on the edges after that first tick. 86400 leaves 86399 seconds, which is under
    // a day and shows as a clock time. 301 leaves 300, which is not yet red, while 300 leaves 299
    // and is: red starts below five full minutes.
    const Case cases[] = {
        {2 * 86400 + 3600 + 1, "2 DAYS", false},
        {86400 + 3 * 3600 + 1, "1 DAY", false},
        {86400, "23:59:59", false},
        {5 * 60 + 1, "00:05:00", false},
        {5 * 60, "00:04:59", true},
        {2, "00:00:01", true},
    };
    for (const Case& c : cases) {
        MultiContestCell& cell = NewCell(*frame->mainCanvas, "SCHEDULED", c.secondsLeft);
        EXPECT_EQ(cell.timerText->text(), c.text) << c.secondsLeft;
        EXPECT_EQ(cell.timerText->color() == Theme::Danger, c.red) << c.secondsLeft;
        EXPECT_TRUE(cell.clockIcon->activeSelf());
    }
}

TEST_F(ContestCellTest, TheVirtualClockTurnsFiveMinutesRedAndEndsByStatus) {
    MultiContestCell& cell = NewCell(*frame->mainCanvas, "SCHEDULED", 5 * 60 + 1);
    ASSERT_EQ(cell.timerText->text(), "00:05:00");
    EXPECT_NE(cell.timerText->color(), Theme::Danger);
    // A little over one second, so that exactly one more tick falls due: 300 becomes 299.
    harness.StepSeconds(1.05);
    EXPECT_EQ(cell.timerText->text(), "00:04:59");
    EXPECT_EQ(cell.timerText->color(), Theme::Danger);
    // The 299 seconds left run out within these 300; the countdown must stop at zero and hide its
    // clock icon.
    harness.StepSeconds(300);
    EXPECT_EQ(cell.timerText->text(), "00:00:00");
    EXPECT_TRUE(cell.isTimeOver());
    EXPECT_FALSE(cell.clockIcon->activeSelf());

    // One second left is used up by the first tick, so the status alone picks the text. A contest
    // still SCHEDULED has no word of its own and keeps the zeros.
    const std::pair<const char*, const char*> ends[] = {{"RUNNING", "LIVE"}, {"COMPLETED", "COMPLETED"}, {"SCHEDULED", "00:00:00"}};
    for (const auto& [status, text] : ends) {
        MultiContestCell& over = NewCell(*frame->mainCanvas, status, 1);
        EXPECT_EQ(over.timerText->text(), text) << status;
        EXPECT_TRUE(over.isTimeOver()) << status;
    }
}

TEST_F(ContestCellTest, AClosedContestRefusesANewTeam) {
    // With one second left the countdown is over before EnterContest is called.
    MultiContestCell& cell = NewCell(*frame->mainCanvas, "SCHEDULED", 1);
    cell.EnterContest();
    harness.StepFrames(2);
    ASSERT_NE(Alert(), nullptr);
    EXPECT_EQ(Alert()->ShownTitle(), "INFORMATION");
    EXPECT_EQ(AlertText(), "TIME TO CREATE TEAM IS OVER");
}

TEST_F(ContestCellTest, SeatsFeeAndSkinByContest) {
    struct Case {
        int total, taken;
        const char* mode;
        int price;
        bool vip, teamSpecific, joined;
        bool seatsShown;
        const char* seats;
        bool free, coins;
        MultiContestCell::Skin skin;
    };
    // Zero total slots means no seat limit, so the seats stay hidden even with 4 taken. A VIP
    // contest is gold, but silver when it is also team-specific. The last case is joined and shows
    // neither the free label nor the coin price.
    const Case cases[] = {
        {10, 10, "FREE", 0, false, false, false, true, "10/10", true, false, MultiContestCell::Skin::Blue},
        {0, 4, "COINS", 50, true, false, false, false, "", false, true, MultiContestCell::Skin::Gold},
        {0, 4, "COINS", 50, true, true, true, false, "", false, false, MultiContestCell::Skin::Silver},
    };
    for (const Case& c : cases) {
        auto* cell = engine::Resources::Instantiate(MultiContestCell::TEMPLATE_PATH, frame->mainCanvas.get())->GetComponent<MultiContestCell>();
        ContestData contest;
        contest.t_slots = c.total;
        contest.f_slots = c.taken;
        contest.entry_mode = c.mode;
        contest.coin_price = c.price;
        contest.vip = c.vip;
        contest.team_specific = c.teamSpecific;
        contest.joined = c.joined;
        // One game, so that the label takes the singular "1 GAME".
        contest.c_games.resize(1);
        cell->Load(contest);
        EXPECT_EQ(cell->seatsText->gameObject().activeSelf(), c.seatsShown);
        if (c.seatsShown) EXPECT_EQ(cell->seatsText->text(), c.seats);
        EXPECT_EQ(cell->feeText->gameObject().activeSelf(), c.free);
        EXPECT_EQ(cell->coinIcon->activeSelf(), c.coins);
        if (c.coins) EXPECT_EQ(cell->priceText->text(), "50");
        EXPECT_EQ(cell->joinedMarker->activeSelf(), c.joined);
        EXPECT_EQ(cell->skin, c.skin);
        EXPECT_EQ(cell->gamesText->text(), "1 GAME");
    }
}

TEST_F(ContestCellTest, AFullContestRefusesEntryAndAnUnlimitedOneOpensTheBuilder) {
    auto* cell = engine::Resources::Instantiate(MultiContestCell::TEMPLATE_PATH, frame->mainCanvas.get())->GetComponent<MultiContestCell>();
    ContestData full;
    full.t_slots = 10;
    full.f_slots = 10;
    full.status = "SCHEDULED";
    full.freez_time = SERVER_MS + 3600'000;
    cell->Load(full);
    cell->SetTimer(SERVER_MS);
    cell->EnterContest();
    harness.StepFrames(2);
    EXPECT_EQ(AlertText(), "THIS IS A LIMITED ENTRY CONTEST & THE LIMIT IS FULL \n\nPLEASE TRY A DIFFERENT CONTEST");
    Answer(false);
    // The refusal must not let the builder open behind the alert.
    EXPECT_EQ(Find<ContestTeamCreation>(), nullptr);

    // The builder counts down on the devserver's clock: now.
    const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch()).count();
    ContestData open = full;
    // The copy still has 10 seats taken; only the total of zero lifts the limit. The same cell is
    // loaded again, so the full contest's numbers must not linger.
    open.t_slots = 0;
    open.freez_time = now + 3600'000;
    cell->Load(open);
    cell->SetTimer(now);
    cell->EnterContest();
    harness.StepFrames(2);
    EXPECT_EQ(Alert(), nullptr) << AlertText();
    EXPECT_NE(Find<ContestTeamCreation>(), nullptr);
}

// The cell's own clock (years before the devserver's) runs until the app comes back: then the
// server's time ends the countdown. A pause alone asks nothing.
TEST_F(ContestCellTest, AResumedCellCountsFromTheServersTimeAgain) {
    MultiContestCell& cell = NewCell(*frame->mainCanvas, "SCHEDULED", 3600);
    ASSERT_EQ(cell.timerText->text(), "00:59:59");
    engine::AppLifecycle::Instance().SetPaused(true);
    // This wait is expected to run out: with the app paused, the cell must not have learnt the
    // later time.
    EXPECT_FALSE(Until([&] { return cell.isTimeOver(); }, 0.5));
    engine::AppLifecycle::Instance().SetPaused(false);
    // The devserver's time is far past the freeze time, so the countdown ends at once instead of
    // in an hour.
    EXPECT_TRUE(Until([&] { return cell.isTimeOver(); }));
    EXPECT_EQ(cell.timerText->text(), "00:00:00");

    // A disabled cell no longer listens.
    MultiContestCell& hidden = NewCell(*frame->mainCanvas, "SCHEDULED", 3600);
    hidden.gameObject().SetActive(false);
    engine::AppLifecycle::Instance().SetPaused(true);
    engine::AppLifecycle::Instance().SetPaused(false);
    EXPECT_FALSE(Until([&] { return hidden.isTimeOver(); }, 0.5));
}

TEST_F(ContestCellTest, TheBannerSlidesInAndOutOnItsButton) {
    MultiContestCell& cell = NewCell(*frame->mainCanvas, "SCHEDULED", 3600);
    EXPECT_FALSE(cell.bannerContent->gameObject().activeSelf());
    // Without a banner image there is nothing to slide in, and the button leaves the state as it
    // was.
    cell.BannerAction();
    EXPECT_FALSE(cell.bannerShown());

    ContestData contest = cell.data;
    contest.banner_image = "http://127.0.0.1:1/images/banners/b.png";
    cell.Load(contest);
    // Checked without a frame in between: having an address is enough to show the banner's
    // content, whether or not the picture arrives.
    ASSERT_TRUE(cell.bannerContent->gameObject().activeSelf());
    const float origin = cell.bannerContent->anchoredPosition().x;
    // The arrow for the direction that is not available is dimmed to this alpha, about 0.63; the
    // two arrows swap when the banner moves.
    const float dim = 160 / 255.0f;
    EXPECT_FLOAT_EQ(cell.leftArrow->color().a, 1);
    EXPECT_FLOAT_EQ(cell.rightArrow->color().a, dim);
    cell.BannerAction();
    // Long enough for the slide to finish, so the position can be compared with its end value, 780
    // to the left of the origin.
    harness.StepSeconds(0.6);
    EXPECT_TRUE(cell.bannerShown());
    EXPECT_FLOAT_EQ(cell.bannerContent->anchoredPosition().x, origin - 780);
    EXPECT_FLOAT_EQ(cell.leftArrow->color().a, dim);
    EXPECT_FLOAT_EQ(cell.rightArrow->color().a, 1);
    cell.BannerAction();
    harness.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(cell.bannerContent->anchoredPosition().x, origin);

    // A row loaded again starts with its banner hidden.
    cell.BannerAction();
    harness.StepSeconds(0.6);
    cell.Load(contest);
    // No time is stepped after Load, so the banner has to jump back and not slide.
    EXPECT_FALSE(cell.bannerShown());
    EXPECT_FLOAT_EQ(cell.bannerContent->anchoredPosition().x, origin);
}

}  // namespace
}  // namespace game::testing
