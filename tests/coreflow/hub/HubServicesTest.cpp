/*
 * Checks the hub's services one by one: spinner, prompts, coin and pack pop-ups, VIP, daily bonus,
 * chat, sprites and template loading. A test usually registers the server's replies first, calls a
 * service, steps frames until the replies are handled and then reads the requests sent, the held
 * data or the pop-up created. The fixture points the alert canvas at one parent object, so pop-ups
 * can be found as its children. The spinner, the pop-up service, the chat service and the
 * configuration are reached through app-wide instances, which is why the order of set-up and call
 * matters.
 */
#include "tests/core/hub/HubFixture.h"

#include "src/model/CardPositions.h"
#include "src/cardhunter/StoreComboScrollView.h"
#include "src/core/navigation/NavigationController.h"
#include "src/social/chat/ChatController.h"
#include "src/social/chat/ChatModel.h"
#include "src/store/coins/StoreCoinsScrollView.h"
#include "src/store/packs/StorePackScrollView.h"
#include "src/store/vip/VIPManager.h"
#include "src/core/services/ChatService.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/ui/SwipeDirection.h"

#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

using engine::HttpMethod;

class ServicesTest : public HubTest {
protected:
    ServicesTest() {
        Initialize();
        parent = &engine::GameObject::Create("PopUpParent");
        // Pop-ups are hung under the alert canvas, so with this parent in its place the tests can
        // count them and read the newest one.
        UIManager::Instance()->UINatigationController()->alertCanvasTrans = parent;
    }
    std::string TextAt(engine::GameObject& root, const char* path) const {
        engine::GameObject* object = root.FindChild(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // New pop-ups are appended, so the last child is the newest. The result is null when the
    // parent has no children, which callers assert before using it.
    engine::GameObject* LastPopUp() const {
        return parent->childCount() ? &parent->GetChild(parent->childCount() - 1) : nullptr;
    }
    // Replaces the whole held record, so nothing carries over from an earlier call in the same
    // test. The 250 of reg_coins is the bonus the guest prompt has to name.
    void HoldUser(int onBoarding, const std::string& source) {
        UserDetailsResponseModel user;
        user.user_id = "u1";
        user.nick_name = "Ace";
        user.on_boarding_v2 = onBoarding;
        user.source = source;
        user.reg_coins = 250;
        hub->Data()->userDataModel = user;
    }
    // The connectivity probe's address.
    static constexpr char PROBE_URL[] = "http://test/time-stamp";
    // The configuration is copied, changed and set again as a whole. This must come before the
    // pop-up is asked for, since the probe's address is read from it.
    static void UseProbeAddress() {
        AppConfig config = Config();
        config.remoteConfigURLFortimeStamp = PROBE_URL;
        AppConfig::SetInstance(config);
    }

    engine::GameObject* parent = nullptr;
};

TEST_F(ServicesTest, OneSpinnerAppWideUnderTheFirstParent) {
    auto& other = engine::GameObject::Create("Other");
    Spinner::Current().Start(*parent);
    // The second start must neither move the running spinner nor add one under the other parent.
    Spinner::Current().Start(other);
    EXPECT_TRUE(Spinner::Current().IsRunning());
    EXPECT_EQ(Spinner::Current().Shown()->parent(), parent);
    EXPECT_EQ(other.childCount(), 0);
    Spinner::Current().Stop();
    EXPECT_FALSE(Spinner::Current().IsRunning());
    Spinner::Current().Stop();  // none up: nothing
    // The removal is checked a frame after the stop, while IsRunning turns false at once.
    Frames(1);
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(ServicesTest, IsRegisteredUserByOnboardingAndSource) {
    EXPECT_FALSE(hub->IsRegisteredUser());  // no record held
    struct Case {
        int onBoarding;
        const char* source;
        bool registered;
    };
    // Registration takes both conditions: onboarding done (1) and a source other than "Guest".
    // Email with 0 and Guest with 1 each miss one of them.
    for (const Case& c : {Case{0, "Email", false}, Case{1, "Guest", false}, Case{1, "Email", true},
                          Case{0, "Guest", false}, Case{1, "Social", true}}) {
        HoldUser(c.onBoarding, c.source);
        EXPECT_EQ(hub->IsRegisteredUser(), c.registered) << c.onBoarding << " " << c.source;
    }
}

TEST_F(ServicesTest, TheGuestPromptNamesTheBonusAndItsButtonsAct) {
    HoldUser(0, "Guest");
    hub->CreateOnboardingAlert();
    AlertView* alert = alerts().CurrentAlertView();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->gameObject().name(), "OnboardigAlertView");
    EXPECT_NE(alert->descriptionText->text().find("250 ZARVO COINS"), std::string::npos);
    EXPECT_EQ(alert->ShownButtons(), (std::vector<std::string>{"GUEST USER", "SIGN UP"}));
    // The left button is GUEST USER. It marks onboarding as done in the held record at once,
    // without waiting for a server reply.
    alert->LeftButtonAction();
    EXPECT_EQ(hub->Data()->userDataModel->on_boarding_v2, 1);
    Frames(2);

    hub->CreateOnboardingAlert();
    ASSERT_NE(alerts().CurrentAlertView(), nullptr);
    // The right button is SIGN UP, which asks for the login scene.
    alerts().CurrentAlertView()->RightButtonAction();
    EXPECT_EQ(RequestedScene(), SceneType::LoginScene);
}

TEST_F(ServicesTest, CoinsPopUpTextsBySection) {
    NetworkCheck::DeviceReachability().SetReachable(false);  // the texts only
    struct Case {
        const char* section;
        const char* title;
        const char* message;
    };
    for (const Case& c : {Case{"Box", "LOW COIN BALANCE", "BUY MORE COINS TO GET YOUR FAVORITE BOX !"},
                          Case{"Mystery Box", "LOW COIN BALANCE", "BUY MORE COINS TO GET YOUR FAVORITE MYSTERY BOX !"},
                          Case{"Tournament", "LOW COIN BALANCE", "BUY MORE COINS TO JOIN YOUR FAVORITE TOURNAMENT !"},
                          Case{"SpinWheelVIP", "VIP ACCESS RESTRICTED", "MAKE A COIN PURCHASE TO GET VIP STATUS !"},
                          Case{"HeaderCoins", "BUY COINS", " "}}) {
        PopUps::Current().ShowCoinsPopUp("Store" + std::string(c.section), c.section, nullptr);
        // Each case reads the newest child, so pop-ups left by earlier cases do not get in the
        // way.
        engine::GameObject* popUp = LastPopUp();
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(TextAt(*popUp, "Panel/TitleText"), c.title);
        EXPECT_EQ(TextAt(*popUp, "Text"), c.message);
        EXPECT_TRUE(popUp->FindChild("NetworkText")->activeSelf());
        EXPECT_FALSE(Spinner::Current().IsRunning());
    }
    // The VIP section has a text object of its own: the general one is switched off and VipText is
    // shown in its place.
    PopUps::Current().ShowCoinsPopUp("StoreVIP", "VIP", nullptr);
    EXPECT_FALSE(LastPopUp()->FindChild("Text")->activeSelf());
    EXPECT_TRUE(LastPopUp()->FindChild("VipText")->activeSelf());
}

TEST_F(ServicesTest, CoinsPopUpOnlineFillsItsListAndStopsTheSpinner) {
    UseProbeAddress();
    // Two replies are needed because the pop-up works in two stages: the probe must answer before
    // the coin bundles are requested.
    Reply(HttpMethod::Get, PROBE_URL, "{}");
    Reply(HttpMethod::Get, "http://test/catalogue/v2/coinBundle",
          Envelope(R"([{"name":"Stack","coins":500},{"name":"Pile","coins":2000}])"));
    PopUps::Current().ShowCoinsPopUp("HeaderCoins", "HeaderCoins", nullptr);
    engine::GameObject* popUp = parent->FindChild("CoinsPopUpPanel");
    ASSERT_NE(popUp, nullptr);
    // A Ref can be tested later for whether its object still exists, which a plain pointer could
    // not tell after the frames below.
    const engine::Ref<engine::GameObject> list(popUp->FindChild("CoinsScrollPanel"));
    // The spinner starts only after the probe has answered, so the wait is for its start; the
    // frames that follow let the bundles arrive and stop it.
    ASSERT_TRUE(harness.StepUntil([&] { return Spinner::Current().IsRunning(); }, 5)) << "the probe answered";
    Frames();
    EXPECT_FALSE(Spinner::Current().IsRunning());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->activeSelf());
    EXPECT_EQ(list->GetComponent<StoreCoinsScrollView>()->bundles.size(), 2u);
}

TEST_F(ServicesTest, CoinsPopUpWhoseServerDoesNotAnswerTheProbeShowsItIsOffline) {
    UseProbeAddress();  // reachable device, no reply from the server
    PopUps::Current().ShowCoinsPopUp("HeaderCoins", "HeaderCoins", nullptr);
    Frames();
    engine::GameObject* popUp = parent->FindChild("CoinsPopUpPanel");
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->FindChild("NetworkText")->activeSelf());
    EXPECT_FALSE(Spinner::Current().IsRunning());
    // One unanswered probe is enough to go offline: it is not repeated and the bundles are never
    // requested.
    EXPECT_EQ(CountRequests(PROBE_URL), 1);
    EXPECT_EQ(CountRequests("http://test/catalogue/v2/coinBundle"), 0);
}

TEST_F(ServicesTest, TheCoversPopUpKeepsTheOffersOfTheAskedCover) {
    // Offer A has only b_cvrs and offer B only i_cvrs. Asked for insertCover, the view must keep
    // the offers whose i_cvrs is above zero, which leaves B alone.
    Reply(HttpMethod::Get, "http://test/store?p=0&l=5&type=covers",
          Envelope(R"({"combo":[{"nm":"A","b_cvrs":3,"i_cvrs":0},{"nm":"B","b_cvrs":0,"i_cvrs":2}],"freeTime":9})"));
    PopUps::Current().ShowPopUp("CardHunter", "", false, EPackType::CardHunterPacks, nullptr, CoverType::insertCover, "", false);
    Frames();
    EXPECT_FALSE(Spinner::Current().IsRunning());
    engine::GameObject* popUp = LastPopUp();
    ASSERT_NE(popUp, nullptr);
    auto* view = popUp->GetComponent<StoreComboScrollView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->combos.size(), 1u);
    EXPECT_EQ(view->combos[0].nm, "B");
    EXPECT_EQ(view->titleText->text(), "COVERS");
    EXPECT_EQ(view->m_Frame->transform().sizeDelta().y, 700.0f);  // the one-cell size
}

TEST_F(ServicesTest, APackPopUpAsksForTheSubCollectionsPacksAndAFailureShowsNothing) {
    // The count is taken first because a failed load must leave the parent exactly as it was,
    // without an empty pop-up.
    const int before = parent->childCount();
    PopUps::Current().ShowPopUp("NeedSection", "c 1", true, EPackType::Dynamic, nullptr, CoverType::none, "g1", false);
    ASSERT_FALSE(http->Requests().empty());
    const auto& request = http->Requests().back();
    // The space in the id is escaped in the address ("c%201") but stays as it is in the JSON body
    // ("c 1").
    EXPECT_EQ(request.url, "http://test/brand/unLockedPacks?t=0&col_id=c%201&l=100&vip=false&type=dynamic");
    ASSERT_TRUE(request.body);
    EXPECT_EQ(std::string(request.body->begin(), request.body->end()),
              R"({"attributes":{"coll_ids":["c 1"],"group_id":"g1"}})");
    Frames();  // no reply
    EXPECT_FALSE(Spinner::Current().IsRunning());
    EXPECT_EQ(parent->childCount(), before);
}

TEST_F(ServicesTest, APackPopUpShowsThePacksAndRunsTheCallback) {
    // The handler matches part of the address, so the reply does not depend on the order of the
    // query parameters; the exact address is checked separately below.
    http->SetHandler([](const engine::HttpRequest& request) -> std::optional<engine::FakeReply> {
        if (request.url.find("unLockedPacks") == std::string::npos) return std::nullopt;
        return engine::FakeReply::Text(R"({"status":200,"message":"","timestamp":1700000000,"data":[{"pack_name":"Gold"}]})");
    });
    int called = 0;
    PopUps::Current().ShowPopUp("Contest", "", false, EPackType::ContestPacks, [&] { ++called; }, CoverType::none, "", false);
    // The addresses are compared letter by letter: the contest request writes vip=False with a
    // capital and puts the type second, unlike the dynamic request above.
    EXPECT_EQ(http->Requests().back().url, "http://test/brand/unLockedPacks?t=0&type=contest&l=100&vip=False");
    Frames();
    // The callback runs once, when the packs have arrived.
    EXPECT_EQ(called, 1);
    engine::GameObject* popUp = LastPopUp();
    ASSERT_NE(popUp, nullptr);
    auto* view = popUp->GetComponentInChildren<StorePackScrollView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->packs.size(), 1u);
    // Here the spinner outlasts the pop-up's arrival, so 2.5 s are stepped to get past its delayed
    // removal.
    harness.StepSeconds(2.5);
    EXPECT_FALSE(Spinner::Current().IsRunning());  // removed 2 s later
}

TEST_F(ServicesTest, EnableVIPSplitsTheSecondsAndShowsThePopUp) {
    // The sum is 90061 seconds, which splits into one day, one hour, one minute and one second. A
    // unit carried wrongly would make one of the parts differ from 1.
    hub->EnableVIP(86400 + 3600 + 60 + 1);
    EXPECT_EQ(VIPManager::Instance()->days, 1);
    EXPECT_EQ(VIPManager::Instance()->hours, 1);
    EXPECT_EQ(VIPManager::Instance()->minutes, 1);
    EXPECT_EQ(VIPManager::Instance()->seconds, 1);
    EXPECT_TRUE(VIPManager::Instance()->isUserVIPEnabled);
    ASSERT_NE(LastPopUp(), nullptr);
    EXPECT_EQ(LastPopUp()->name(), "VIPPopUp");
    // Enabling VIP also sends one request to the rewards address.
    EXPECT_EQ(CountRequests("http://test/coins/v6/user/rewards"), 1);

    const int popUps = parent->childCount();
    // With no time left no further pop-up may appear, so the child count stays as it was.
    hub->EnableVIP(0);
    EXPECT_EQ(parent->childCount(), popUps);
}

TEST_F(ServicesTest, TheDailyBonusStatusComesFromTheServerClock) {
    // The time left is expires_at minus the reply's own timestamp: 4661 - 1000 = 3661 s, or 1 h 1
    // min 1 s. The device clock would give another result. The timestamp and the coins arrive as
    // strings, and the reward value is taken from coins (25), not from rewards (10).
    Reply(HttpMethod::Get, "http://test/coins/v6/user/rewards",
          R"({"status":200,"message":"","timestamp":"1000","data":{"expires_at":4661,"rewards":10,"coins":"25","reward_type":"coins","multiplier":2}})");
    hub->CallDailyBonusRemainingTimeAPI();
    Frames();
    ASSERT_TRUE(hub->DailyReward());
    EXPECT_EQ(hub->DailyReward()->remainingTime.h, 1);
    EXPECT_EQ(hub->DailyReward()->remainingTime.m, 1);
    EXPECT_EQ(hub->DailyReward()->remainingTime.s, 1);
    EXPECT_EQ(hub->DailyReward()->reward_value, 25);
    EXPECT_FALSE(hub->DailyReward()->isClaimOn);
}

TEST_F(ServicesTest, ClaimingTheDailyBonusRestartsTheCountdown) {
    DailyRewardsStatus status;
    // The status starts as claimable, so the false in the answer must come from the claim itself.
    status.isClaimOn = true;
    hub->SetDailyReward(status);
    // Claiming posts to the address the status is read from. The new countdown is 1060 - 1000 = 60
    // s, which reads as 1 minute.
    Reply(HttpMethod::Post, "http://test/coins/v6/user/rewards",
          R"({"status":200,"message":"","timestamp":"1000","data":{"expires_at":1060,"coins":"40"}})");
    std::optional<DailyRewardsStatus> answered;
    hub->CallDailyBonusUpdateAPI([&](const DailyRewardsStatus& s) { answered = s; });
    // The spinner needs a scene handler to be shown, so without one it may be absent. After the
    // reply it must be down in either case.
    EXPECT_TRUE(Spinner::Current().IsRunning() || !hub->GetSceneHandler());
    Frames();
    EXPECT_FALSE(Spinner::Current().IsRunning());
    ASSERT_TRUE(answered);
    EXPECT_FALSE(answered->isClaimOn);
    EXPECT_EQ(answered->remainingTime.m, 1);
    EXPECT_EQ(answered->reward_value, 40);
}

TEST_F(ServicesTest, ChatHooksLeaveTheChannelsAndSendTheUsersMessages) {
    HoldUser(1, "Email");
    ChatService::Current().InitChat();
    ASSERT_TRUE(ChatOf(*hub));
    harness.StepFrames(2);  // connected
    ChatService::Current().SendForumMessage("hello", ChatService::Current().Channels().trade);
    // This is a reference to the network's own list, so later sends appear in it without asking
    // again.
    const auto& sent = chatNetwork->Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].channelName, "zarvoTradeGroup");
    // The channel carries a serialized ChatModel. The sender's name and id in it come from the
    // held user, which is why HoldUser runs before the chat starts.
    const auto chat = TryParseRecord<ChatModel>(sent[0].message);
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->message, "hello");
    EXPECT_EQ(chat->friendNickName, "Ace");
    EXPECT_EQ(chat->otheruserId, "u1");
    // A block travels as a private message to the person blocked, with userBlocked set and without
    // going to the webhook.
    ChatService::Current().Blockuser("u2");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].recipient, "u2");
    EXPECT_FALSE(sent[1].forwardToWebhook);
    EXPECT_TRUE(TryParseRecord<ChatModel>(sent[1].message)->userBlocked);
    ChatService::Current().DestroyChat();
    EXPECT_FALSE(ChatOf(*hub));
    ChatService::Current().SendForumMessage("nobody hears", "zarvoGroup");  // no controller: nothing
    EXPECT_EQ(sent.size(), 2u);
}

// These helpers are pure functions, so a plain TEST without the hub fixture is enough.
TEST(GameManagerHelpers, PositionsAndSwipes) {
    EXPECT_EQ(CardPositions::GetPositionString("QB"), "quarter_back");
    EXPECT_EQ(CardPositions::GetPositionString("DEF"), "defense");
    // "flex" is also the fallback: "S" and an empty code both end there.
    for (const char* flex : {"FLEX", "S", ""}) EXPECT_EQ(CardPositions::GetPositionString(flex), "flex");

    std::vector<std::string> codes;
    // AddSelectedPosition appends the codes a position stands for. For TE the list begins with
    // "REC", while for WR that code must not appear at all.
    CardPositions::AddSelectedPosition("TE", codes);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), "REC");
    codes.clear();
    CardPositions::AddSelectedPosition("WR", codes);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "REC"), 0);
    codes.clear();
    CardPositions::AddSelectedPosition("FLEX", codes);
    EXPECT_EQ(codes.size(), 19u);
    // The list is not cleared first: an unknown code must add nothing to the 19 codes already
    // there.
    CardPositions::AddSelectedPosition("XX", codes);
    EXPECT_EQ(codes.size(), 19u);

    // The direction goes from the first point to the second, with y growing upwards. It depends on
    // the angle and not on the signs alone: (10, -1) is only about 6 degrees below level and still
    // counts as right. A swipe of no length also gives right.
    EXPECT_EQ(GetSwipeDirection({0, 0}, {10, 10}), SwipeDirection::SWIPE_RIGHT_TOP);
    EXPECT_EQ(GetSwipeDirection({0, 0}, {-10, 0}), SwipeDirection::SWIPE_LEFT);
    EXPECT_EQ(GetSwipeDirection({0, 0}, {0, 0}), SwipeDirection::SWIPE_RIGHT);
    EXPECT_EQ(GetSwipeDirection({0, 0}, {0, -5}), SwipeDirection::SWIPE_BOTTOM);
    EXPECT_EQ(GetSwipeDirection({0, 0}, {10, -1}), SwipeDirection::SWIPE_RIGHT);
    EXPECT_EQ(GetSwipeDirection({0, 0}, {-10, -10}), SwipeDirection::SWIPE_LEFT_BOTTOM);
}

TEST_F(ServicesTest, RewardAndModuleSprites) {
    // Two different sprites are used, so that a reward type mapped to the wrong picture would be
    // noticed.
    hub->ArtToFill().cover = std::make_shared<engine::Sprite>();
    hub->ArtToFill().packPlaceholder = std::make_shared<engine::Sprite>();
    EXPECT_EQ(hub->GetRewardSprite(CommonRewardType::Sleeves), hub->Art().cover);
    EXPECT_EQ(hub->GetRewardSprite(CommonRewardType::HardCovers), hub->Art().cover);
    EXPECT_EQ(hub->GetRewardSprite(CommonRewardType::Level), nullptr);
    // Type 0 gets the pack placeholder, while a type without a picture gives null. Callers have to
    // expect null.
    EXPECT_EQ(hub->GetRewardSprite(0), hub->Art().packPlaceholder);
    EXPECT_EQ(hub->GetRewardSprite(7), nullptr);
    // Fourteen sprites are needed because "auction_complete" uses index 13, the last one. An
    // unknown or empty name gives null.
    for (int i = 0; i < 14; ++i) hub->ArtToFill().modules.push_back(std::make_shared<engine::Sprite>());
    EXPECT_EQ(hub->GetModuleSprite("trade_match_complete"), hub->Art().modules[2]);
    EXPECT_EQ(hub->GetModuleSprite("auction_complete"), hub->Art().modules[13]);
    EXPECT_EQ(hub->GetModuleSprite("unknown"), nullptr);
    EXPECT_EQ(hub->GetModuleSprite(""), nullptr);
}

TEST_F(ServicesTest, LoadTemplateAsyncAnswersOnALaterFrame) {
    std::vector<const engine::Template*> answers;
    // One path exists and one does not. Both must be answered, in the order asked, and the missing
    // one with null, so a caller is not left waiting.
    hub->LoadTemplateAsync("Prefabs/Store/CoinsPopUpPanel", [&](const engine::Template* t) { answers.push_back(t); });
    hub->LoadTemplateAsync("Prefabs/Nowhere", [&](const engine::Template* t) { answers.push_back(t); });
    // Nothing may be answered inside the call itself, so callers can finish their own set-up
    // first.
    EXPECT_TRUE(answers.empty());
    Frames(3);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_NE(answers[0], nullptr);
    EXPECT_EQ(answers[1], nullptr);
    EXPECT_EQ(parent->childCount(), 0);  // nothing instantiated
}

}  // namespace
}  // namespace game::testing
