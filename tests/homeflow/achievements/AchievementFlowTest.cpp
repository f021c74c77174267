/*
 * Runs the achievements of the home screen from the server's reply to what the player sees: badges
 * in a row, the pop-up of one tier, the claim request with its rewards, and the shared picture.
 * Most tests start the home screen, list one scripted achievement with ListRow, tap a badge and
 * read the pop-up that opens. Replies are scripted before the step that requests them, and frames
 * are stepped afterwards so that the result can arrive. BadgeStripTest reuses the fixture with
 * eight rows of eight badges to check which of two nested scroll areas follows a drag.
 */
#include "home/RewardsFlowFixture.h"

#include "src/core/GameServices.h"
#include "src/core/share/SocialShare.h"
#include "src/home/achievements/AchievementCell.h"
#include "src/home/achievements/AchievementController.h"
#include "src/home/achievements/AllAchievementTierPopup.h"
#include "src/home/achievements/BadgeCellView.h"
#include "src/home/quests/QuestClaimSupport.h"
#include "src/home/achievements/SingleTierPopup.h"
#include "src/core/services/Spinner.h"

#include "engine/formats/Md5.h"
#include "engine/media/ImageDecoder.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/services/ShareService.h"
#include "engine/services/StandInShare.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "common/ReadAll.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// One achievement: bronze claimed, silver ready (500 coins and 24 VIP hours), gold under way.
constexpr char SPINNER[] = R"({"_id":"r2","achievement_id":"spinner","activity":"spin_wheel","name":"Spinner","tiers":[
    {"tier_type":"bronze","u_activity_count":5,"activity_count":5,"claimed":true,"enabled":true,"name":"Bronze Spinner","desc":"Spin 5 times","reward_settings":[]},
    {"tier_type":"silver","u_activity_count":10,"activity_count":10,"claimed":false,"enabled":true,"name":"Silver Spinner","desc":"Spin 10 times",
     "reward_settings":[{"type":"coins","count":500},{"type":"vip","count":24}]},
    {"tier_type":"gold","u_activity_count":7,"activity_count":10,"claimed":false,"enabled":false,"name":"Gold Spinner","desc":"Spin 10 more","reward_settings":[{"type":"packs","count":1}]}]})";
// Built from the achievement_id and the tier_type in SPINNER; the three have to change together.
constexpr char CLAIM_URL[] = "http://test/achievements/spinner/tier/silver/claim";

class AchievementFlowTest : public RewardsFlowTest {
protected:
    AchievementFlowTest() {
        // The raw pointer is taken before the move, because ownership passes to ShareService and
        // the local unique_ptr is null afterwards. The tests read the recorded shares through it.
        auto share = std::make_unique<engine::StandInShare>();
        shares = share.get();
        engine::ShareService::SetCurrent(std::move(share));
    }
    ~AchievementFlowTest() override { engine::ShareService::SetCurrent(nullptr); }

    // The achievement's row, listed on the home screen as the profile lists it.
    AchievementCell& ListRow() {
        // Call this after StartAtHome, since it uses the controller's instance and the current top
        // canvas. It returns a reference, so it can't use ASSERT, which returns void from the
        // function; failures are recorded with EXPECT instead.
        const auto parsed = TryParseRecord<Achievement>(SPINNER);
        EXPECT_TRUE(parsed);
        // A failed parse continues with an empty achievement, so the test reports the failure
        // above and doesn't read an empty optional.
        const Achievement achievement = parsed.value_or(Achievement{});
        auto* row = engine::Resources::Instantiate(AchievementController::Instance()->achiementCellObject, CurrentTopCanvas());
        EXPECT_NE(row, nullptr);
        auto* cell = row->GetComponent<AchievementCell>();
        cell->OnLoad(achievement);
        harness.StepFrames(3);
        return *cell;
    }
    static BadgeCellView& Badge(AchievementCell& row, int index) {
        // Badges are children in the order of the tiers: 0 is bronze, 1 silver and 2 gold.
        return *row.content->GetChild(index).GetComponent<BadgeCellView>();
    }
    // Searches anew on each call and answers null while no such pop-up is open, which the tour
    // test relies on.
    static SingleTierPopup* PopUp() { return engine::GameObject::FindObjectOfType<SingleTierPopup>(); }

    engine::StandInShare* shares = nullptr;
};

TEST_F(AchievementFlowTest, TheHomeScreenAnnouncesTheFirstReadyTierWithTheWayToTheProfile) {
    // Scripted before StartAtHome, because the pop-up is expected as soon as the home screen is
    // up. Bronze is claimed and gold stands at 7 of 10, so silver is the first tier with something
    // to announce.
    Reply(engine::HttpMethod::Get, ACHIEVEMENTS_URL, Envelope(std::string(R"({"achievements":[)") + SPINNER + "]}"));
    StartAtHome();
    SingleTierPopup* popUp = PopUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->RewardHeading->text(), "SILVER SPINNER");
    EXPECT_TRUE(popUp->gotoProfile);
    // An announcement only points to the profile: the claim button is hidden, and of the three
    // button groups just the switch group shows.
    EXPECT_FALSE(popUp->ClaimButton->gameObject().activeSelf());
    EXPECT_TRUE(popUp->buttonGroupSwitch->activeSelf());
    EXPECT_FALSE(popUp->buttonGroupShare->activeSelf());
    EXPECT_FALSE(popUp->buttomGroupClose->activeSelf());
    ASSERT_TRUE(harness.Tap("GO TO PROFILE"));
    harness.StepFrames(3);
    EXPECT_EQ(RequestedScene(), SceneType::ProfileScene);
}

TEST_F(AchievementFlowTest, NoAnnouncementBeforeTheTourEnds) {
    Reply(engine::HttpMethod::Get, ACHIEVEMENTS_URL, Envelope(std::string(R"({"achievements":[)") + SPINNER + "]}"));
    // The achievements are the same as in the test above; only the user differs, so the missing
    // pop-up is due to the tour alone.
    StartAtHome(User(0));
    EXPECT_EQ(PopUp(), nullptr);
}

TEST_F(AchievementFlowTest, TheRowShowsOneBadgePerTierByItsState) {
    StartAtHome();
    AchievementCell& row = ListRow();
    EXPECT_EQ(row.title->text(), "SPINNER");
    ASSERT_EQ(row.content->childCount(), 3);
    // Each tier shows exactly one mark: a tick when claimed, a glow when it is complete but
    // unclaimed, a lock when it is still under way.
    const bool ticks[] = {true, false, false}, glows[] = {false, true, false}, locks[] = {false, false, true};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Badge(row, i).TickMarkUi->activeSelf(), ticks[i]);
        EXPECT_EQ(Badge(row, i).glow->activeSelf(), glows[i]);
        EXPECT_EQ(Badge(row, i).LockedMarkUi->activeSelf(), locks[i]);
        EXPECT_TRUE(Badge(row, i).badge.has_value());
    }
    // A locked badge still opens its pop-up, but it can only be closed: the claim button doesn't
    // react and no share is offered.
    TapOn(Badge(row, 2).BadgeImage->gameObject());
    SingleTierPopup* popUp = PopUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->ActivityCountUi->text(), "7/10");
    EXPECT_FALSE(popUp->ClaimButton->interactable());
    EXPECT_TRUE(popUp->buttomGroupClose->activeSelf());
    EXPECT_FALSE(popUp->buttonGroupShare->activeSelf());
}

TEST_F(AchievementFlowTest, AClaimIsAnEmptySignedPutThatGrantsTheRewardsAndMarksTheBadge) {
    StartAtHome();
    AchievementCell& row = ListRow();
    // The reply grants nothing by itself, as its data is empty. The coins and VIP hours checked
    // below must come from the tier's own reward_settings.
    Reply(engine::HttpMethod::Put, CLAIM_URL, Envelope("{}"));
    std::vector<std::string> events;
    auto heard = AchievementController::Instance()->ClaimAction.Subscribe(
        [&](const std::string& id, const std::string& tier) { events.push_back(id + "/" + tier); });
    // Read before the claim, so the check below measures the gain and doesn't depend on the
    // starting balance.
    const int coins = Coins();
    TapOn(Badge(row, 1).BadgeImage->gameObject());
    SingleTierPopup* popUp = PopUp();
    ASSERT_NE(popUp, nullptr);
    std::vector<std::string> rewards;
    // The label sits two levels down in each reward item, so a change to the item's template that
    // moves it breaks this lookup. VIP time is shortened to hours here: 24 becomes 24 H.
    for (const auto& item : popUp->rewardContent->children())
        rewards.push_back(item->GetChild(0).GetChild(0).GetComponent<engine::Text>()->text());
    EXPECT_EQ(rewards, (std::vector<std::string>{"500", "24 H"}));
    ASSERT_TRUE(popUp->ClaimButton->interactable());
    TapOn(popUp->ClaimButton->gameObject());
    harness.StepFrames(5);

    ASSERT_EQ(CountRequests(CLAIM_URL), 1);
    // The home screen sends requests of its own, so the others are skipped. The count above
    // guarantees that the checks below run once.
    for (const auto& request : http->Requests()) {
        if (request.url != CLAIM_URL) continue;
        EXPECT_EQ(request.method, engine::HttpMethod::Put);
        // Both a missing body and one of no bytes count as empty.
        EXPECT_TRUE(!request.body || request.body->empty());
        const auto* auth = engine::FindHeader(request.headers, "Authorization");
        const auto* nonce = engine::FindHeader(request.headers, "nonce");
        const auto* signature = engine::FindHeader(request.headers, "signature");
        ASSERT_TRUE(auth && nonce && signature);
        // The signature is the MD5 of the authorization value, the salt and the nonce, in that
        // order. The body would take part too, but here it adds nothing.
        EXPECT_EQ(signature->value, engine::Md5Hex(auth->value + Config().signingSalt + nonce->value));  // over ""
    }
    EXPECT_EQ(Coins(), coins + 500);
    ASSERT_EQ(vipStarted.size(), 1u);
    // 24 hours are folded into days before the VIP time starts, so they arrive as 1 day and 0
    // hours, not as 0 days and 24 hours.
    EXPECT_EQ(vipStarted[0].dd, 1);  // 86,400 seconds
    EXPECT_EQ(vipStarted[0].h, 0);
    EXPECT_EQ(events, std::vector<std::string>{"spinner/silver"});
    // The badge in the row behind the pop-up changes without the row being loaded again, and the
    // pop-up stays open with its button relabelled and disabled.
    EXPECT_TRUE(Badge(row, 1).TickMarkUi->activeSelf());
    EXPECT_FALSE(Badge(row, 1).glow->activeSelf());
    EXPECT_EQ(popUp->ClaimButton->gameObject().GetChild(0).GetComponent<engine::Text>()->text(), "CLAIMED");
    EXPECT_FALSE(popUp->ClaimButton->interactable());
    EXPECT_FALSE(Spinner::Current().IsRunning());
    const auto shown = ShowingAlert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "INFO");
}

TEST_F(AchievementFlowTest, ARefusedClaimGrantsNothingAndOffersTheClaimAgain) {
    StartAtHome();
    AchievementCell& row = ListRow();
    // The body carries status 400 in place of a success, and the claim must be judged by that.
    Reply(engine::HttpMethod::Put, CLAIM_URL, R"({"status":400,"message":"Already claimed","timestamp":"1700000000"})");
    const int coins = Coins();
    TapOn(Badge(row, 1).BadgeImage->gameObject());
    TapOn(PopUp()->ClaimButton->gameObject());
    harness.StepFrames(5);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(vipStarted.empty());
    EXPECT_FALSE(Badge(row, 1).TickMarkUi->activeSelf());
    // The button has to come back and the spinner has to stop, or the player could not try the
    // claim again.
    EXPECT_TRUE(PopUp()->ClaimButton->interactable());
    EXPECT_FALSE(Spinner::Current().IsRunning());
}

// The back key closes ALL TIERS itself; it does not ask to quit the game over it.
TEST_F(AchievementFlowTest, TheBackKeyClosesAllTiersWithoutAskingToQuit) {
    StartAtHome();
    ListRow().OpenViewAllAchievementView();
    harness.StepFrames(3);
    // The reference tests false once its object is destroyed. A raw pointer would still hold the
    // old address after the back key and could not show that the pop-up is gone.
    engine::Ref<AllAchievementTierPopup> popUp(engine::GameObject::FindObjectOfType<AllAchievementTierPopup>());
    ASSERT_TRUE(popUp);
    harness.Back();
    harness.StepFrames(3);
    EXPECT_FALSE(popUp);
    // The streamed title is evaluated only when the expectation fails, that is when an alert
    // exists, so the dereference never meets an empty result.
    EXPECT_FALSE(ShowingAlert()) << ShowingAlert()->title;
}

TEST_F(AchievementFlowTest, ABadgeShareAttachesAPngOfTheFrameWithoutTheButtons) {
    StartAtHome();
    AchievementCell& row = ListRow();
    TapOn(Badge(row, 0).BadgeImage->gameObject());  // claimed: the share is offered
    SingleTierPopup* popUp = PopUp();
    ASSERT_NE(popUp, nullptr);
    ASSERT_TRUE(popUp->buttonGroupShare->activeSelf());
    // The tap hides the share buttons at once, and the picture is taken in the frames that follow.
    // Checking the group both before and after those frames shows that it is hidden just for the
    // picture.
    ASSERT_TRUE(harness.Tap("SHARE"));
    EXPECT_FALSE(popUp->buttonGroupShare->activeSelf());  // out of the picture
    harness.StepFrames(2);

    ASSERT_EQ(shares->Shared().size(), 1u);
    const engine::ShareContent shared = shares->Shared()[0];  // a copy: the next share moves the list
    EXPECT_EQ(shared.text, "Look what I just unlocked!\n\nA BRONZE SPINNER Badge!! Check it out..");
    EXPECT_EQ(shared.subject, "Achievement Completed on MOSVAL ZARVO");
    ASSERT_EQ(shared.files, std::vector<std::string>{SocialShare::SharedImagePath()});
    EXPECT_TRUE(SocialShare::SharedImagePath().ends_with("/SharedImage.png"));
    EXPECT_TRUE(popUp->buttonGroupShare->activeSelf());  // back once the sheet was asked

    // Decoding the file proves that it holds a complete image and not only that a path was passed
    // on.
    const auto image = engine::DecodeImage(testing_support::ReadAll(shared.files[0]));
    ASSERT_TRUE(image) << image.error;
    EXPECT_EQ(image.texture->width, 1080);
    EXPECT_EQ(image.texture->height, 1920);
    // The same frame drawn again, with the share group hidden as it was for the picture.
    popUp->buttonGroupShare->SetActive(false);
    // A separate renderer of the same size draws the current world, which gives a reference that
    // doesn't pass through the share code.
    auto frame = engine::OffscreenRenderer::Create(1080, 1920);
    ASSERT_TRUE(frame.renderer) << frame.error;
    frame.renderer->Render(harness.world());
    int differing = 0;
    // Samples a grid instead of all 2,073,600 pixels: 52 rows by 38 columns gives 1,976
    // comparisons, spread over the whole frame.
    for (int y = 0; y < 1920; y += 37) {
        for (int x = 0; x < 1080; x += 29) {
            const engine::Rgba32 drawn = frame.renderer->PixelAt(x, y);
            // The pixels are four bytes each, row by row, so x = 29, y = 37 starts at (37 x 1080 +
            // 29) x 4 = 159,956. The fourth byte is not compared.
            const std::uint8_t* saved = &image.texture->pixels[(static_cast<std::size_t>(y) * 1080 + x) * 4];
            differing += drawn.r != saved[0] || drawn.g != saved[1] || drawn.b != saved[2] ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);

    // The group was hidden for the comparison and must show again before SHARE can be tapped.
    popUp->buttonGroupShare->SetActive(true);
    // With the first file gone, finding it at the end proves that the second share wrote it again
    // and did not just repeat the path.
    std::filesystem::remove(shared.files[0]);
    ASSERT_TRUE(harness.Tap("SHARE"));
    harness.StepFrames(2);
    ASSERT_EQ(shares->Shared().size(), 2u);
    EXPECT_EQ(shares->Shared()[1].files, shared.files);  // the same file, written again
    EXPECT_TRUE(Exists(shared.files[0]));
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Rows of eight badges in a vertical list, as the profile lists them.
class BadgeStripTest : public AchievementFlowTest {
protected:
    // Fills list and first, which DragBadge dereferences, so it has to run before any drag. The
    // home screen must be up by then, as the list is attached to the top canvas.
    void ListRows() {
        std::string tiers;
        // Eight badges to a row and eight rows give both the strip and the list something to
        // scroll. A comma precedes each tier but the first, to keep the array valid.
        for (int i = 0; i < 8; ++i)
            tiers += std::string(i ? "," : "") + R"({"tier_type":"gold","u_activity_count":1,"activity_count":9,"name":"T"})";
        const auto parsed = TryParseRecord<Achievement>(R"({"achievement_id":"a","activity":"pack","name":"A","tiers":[)" + tiers + "]}");
        ASSERT_TRUE(parsed);
        engine::TemplateBuilder b;
        list = &b.ScrollList(*CurrentTopCanvas(), "List", engine::Stretch());
        auto& column = list->content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
        // The column sets the width of the rows but leaves their height as the template has it.
        column.SetChildControl(true, false);
        column.SetChildForceExpand(true, false);
        // The content grows to the combined height of its rows. Without this its height would not
        // follow them and the list would have no proper range to scroll.
        list->content->gameObject().AddComponent<engine::ContentSizeFitter>().SetFit(
            engine::ContentSizeFitter::FitMode::Unconstrained, engine::ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 8; ++i) {
            auto* row = engine::Resources::Instantiate(AchievementController::ROW_PATH, &list->content->gameObject());
            row->GetComponent<AchievementCell>()->OnLoad(*parsed);
            // Keeps the top row, whose strip is the one dragged.
            if (!first) first = row->GetComponent<AchievementCell>();
        }
        harness.StepFrames(5);
    }
    // Drags from a badge of the first row by delta; how far the list and the strip moved.
    std::pair<engine::Vector2, engine::Vector2> DragBadge(engine::Vector2 delta) {
        engine::RectTransform& strip = first->content->transform();
        const engine::Vector2 listAt = list->content->anchoredPosition(), stripAt = strip.anchoredPosition();
        // On whichever badge lies at the middle of the strip.
        const engine::Vector2 from = first->content->parent()->transform().WorldRect().center();
        auto& events = engine::EventSystem::current();
        events.PointerDown(from);
        harness.StepFrames(1);
        // Ten moves with a frame after each imitate a finger. For a delta of (-300, 40) each step
        // is (-30, 4), so the direction is the same from the first move on.
        for (int i = 1; i <= 10; ++i) {
            events.PointerMove(from + delta * (static_cast<float>(i) / 10));
            harness.StepFrames(1);
        }
        // Measured before the pointer is released, so that any movement after the release isn't
        // counted.
        const std::pair<engine::Vector2, engine::Vector2> moved = {list->content->anchoredPosition() - listAt,
                                                                   strip.anchoredPosition() - stripAt};
        events.PointerUp(from + delta);
        harness.StepFrames(1);
        return moved;
    }

    engine::ScrollRect* list = nullptr;
    AchievementCell* first = nullptr;
};

TEST_F(BadgeStripTest, AMostlyVerticalDragScrollsTheListAndAHorizontalOneTheStrip) {
    StartAtHome();
    ListRows();
    const auto [listSide, stripSide] = DragBadge({-300, 40});
    // The 40 units of sideways error must not leak into the list. The strip needs to cover only
    // 100 of the 300 units, which leaves room for a drag that starts late.
    EXPECT_NEAR(listSide.y, 0, 1);
    EXPECT_LT(stripSide.x, -100);
    // Movement left over from the first drag would otherwise be counted as the strip's share of
    // the second.
    harness.StepSeconds(2);  // the strip comes to rest
    const auto [listUp, stripUp] = DragBadge({40, 300});
    // Only the distance matters here, so the check holds whichever way the list can move.
    EXPECT_GT(std::fabs(listUp.y), 100);
    EXPECT_NEAR(stripUp.x, 0, 1);
}

}  // namespace
}  // namespace game::testing
