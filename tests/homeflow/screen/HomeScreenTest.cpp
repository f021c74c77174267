/*
 * Runs the home screen as a returning user meets it, with a fake client answering its requests.
 * The fixture points the config at test addresses, and StartAtHome scripts the user and module
 * replies, starts the game and waits for the tiles. Whatever a test adds to the config, the
 * banners or the deal has to be in place before that start, because the screen fills itself in
 * timed steps afterwards. Stored preferences outlive a scene and decide which unlocks are still to
 * be reported, so they are wiped around each test.
 */
#include "core/hub/HubFixture.h"
#include "common/FakeOffers.h"

#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/ShowingAlert.h"
#include "src/core/navigation/TopPanel.h"
#include "src/home/screen/BannerItem.h"
#include "src/home/screen/HomeBannersView.h"
#include "src/home/screen/HomeModuleCell.h"
#include "src/home/screen/HomeModulesController.h"
#include "src/home/screen/HomeView.h"
#include "src/home/screen/LevelInfoView.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/core/seams/VipStatus.h"
#include "src/base/FeatureRegistry.h"

#include "engine/device/Preferences.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr char MODULES_URL[] = "http://test/modules";
// Receives the report that a module has been unlocked; ModuleUpdates looks for this address among
// the requests.
constexpr char MODULE_UPDATE_URL[] = "http://test/details/updateInfo";

// Quests (claimed), mystery box (level 3), pack wars (level 5), auctions (level 8), and a
// module without a scene of its own (level 1).
constexpr char MODULES[] = R"({"_id":"m","cnty_code":"US","available_modules":[
    {"uniq_no":11,"nm":"Quests","status":1},{"uniq_no":9,"nm":"Mystery Box","status":1},
    {"uniq_no":4,"nm":"Pack Wars","status":1},{"uniq_no":8,"nm":"Auctions","status":1},
    {"uniq_no":2,"nm":"Leaderboard","status":1},{"uniq_no":3,"nm":"Contests","status":0}],
    "modules":[{"nm":"","mod_id":8,"level":8,"ord":4},{"nm":"","mod_id":11,"level":1,"ord":1},
    {"nm":"","mod_id":4,"level":5,"ord":3},{"nm":"","mod_id":9,"level":3,"ord":2},
    {"nm":"","mod_id":2,"level":1,"ord":5},{"nm":"","mod_id":3,"level":1,"ord":6}]})";

// Level 5 is chosen against the module list: modules 4 and 2 are within reach but not yet claimed,
// 11 and 9 are claimed already, and 8 stays locked until level 8.
constexpr char USER[] = R"({"user_id":"u9","nick_name":"ace","on_boarding_v2":1,"source":"Email","badge_count":4,
    "team_id":"","modules_claimed":[11,9],"score":{"level":5,"xp_points":1200,"cards":42,"coins":300}})";

// The signed-in user lands on the real home screen, whose requests the fake client answers.
class HomeScreenTest : public HubTest {
protected:
    // The config is copied, changed and set back as a whole, before a test calls Initialize, so
    // the services start with the test addresses.
    HomeScreenTest() {
        AppConfig config = *AppConfig::Instance();
        config.GetUnlockedModules = MODULES_URL;
        config.GetUserDetails = "http://test/details";
        config.remoteConfigURLForSpinWheel = "http://test/spin";
        AppConfig::SetInstance(config);
        // A leftover unlock mark from an earlier test would keep a module from being reported
        // here.
        engine::Preferences::Instance().DeleteAll();
    }
    ~HomeScreenTest() override { engine::Preferences::Instance().DeleteAll(); }

    // Starts the game as a returning user and waits for the home tiles.
    void StartAtHome(const std::string& user = USER) {
        // The token must be stored before the game starts, since it makes this a returning user
        // who goes on to the home screen.
        StoreToken(LoggedIn());
        Reply(engine::HttpMethod::Get, USER_DETAILS_URL, Envelope(user));
        Reply(engine::HttpMethod::Get, "http://test/user/v4/user", Envelope(user));  // home asks again
        Reply(engine::HttpMethod::Get, MODULES_URL, Envelope(MODULES));
        Reply(engine::HttpMethod::Put, MODULE_UPDATE_URL, Envelope("{}"));
        Initialize();
        hub->StartGame();
        // Six modules are listed but Contests has status 0, so five tiles are expected. The wait
        // is capped at 10 seconds.
        const bool came = harness.StepUntil([this] { return Cells().size() == 5; }, 10);
        // A bare timeout would not tell where the start got stuck, so this adds whether home
        // exists, which scene was asked for and which requests went out. ADD_FAILURE lets the run
        // go on to the assertion below, which then leaves the function.
        if (!came) {
            std::string urls;
            for (const auto& u : RequestedUrls()) urls += u + "\n";
            ADD_FAILURE() << "home " << (Home() != nullptr) << " scene " << static_cast<int>(RequestedScene()) << " cells "
                          << Cells().size() << "\n" << urls;
        }
        ASSERT_TRUE(came) << "the home tiles never came";
    }
    static HomeView* Home() { return engine::GameObject::FindObjectOfType<HomeView>(); }
    // Gives the tiles in the order of the row, so an index stands for a place on screen: 2 is Pack
    // Wars, 3 Auctions and 4 Leaderboard. It is empty until the home view, its controller and the
    // row exist, which lets StepUntil poll it during a load or a scene switch.
    std::vector<HomeModuleCell*> Cells() {
        std::vector<HomeModuleCell*> cells;
        HomeView* home = Home();
        if (!home || !home->homeModulesControllerObj || !home->homeModulesControllerObj->content) return cells;
        engine::GameObject& row = *home->homeModulesControllerObj->content;
        for (int i = 0; i < row.childCount(); ++i)
            if (auto* cell = row.GetChild(i).GetComponent<HomeModuleCell>()) cells.push_back(cell);
        return cells;
    }
    // A tap where the user sees the object; the tiles share their names, so no path tells them apart.
    void TapOn(engine::GameObject& go) {
        // Checked first, so that a covered tile fails here with the reason instead of the tap
        // landing on whatever lies above it.
        ASSERT_TRUE(harness.IsTappable(go)) << harness.WhyNotTappable(go);
        harness.TapAt(go.transform().WorldRect().center());
    }
    // Counts the reports for one module by comparing the whole body, for id 4
    // {"attributes":{"module_locked":4}}. An exact match keeps id 1 from also counting id 11.
    int ModuleUpdates(int id) {
        int count = 0;
        for (const auto& request : http->Requests()) {
            // The body is optional and is read only after this check.
            if (request.url != MODULE_UPDATE_URL || !request.body) continue;
            const std::string body(request.body->begin(), request.body->end());
            count += body == R"({"attributes":{"module_locked":)" + std::to_string(id) + "}}" ? 1 : 0;
        }
        return count;
    }
};

TEST_F(HomeScreenTest, TheHeaderAndTheTilesFillFromTheUserRecordInOrder) {
    StartAtHome();
    HomeView* home = Home();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->playerNameText->text(), "ACE");
    EXPECT_EQ(home->cardsCountText->text(), "42");
    EXPECT_EQ(home->xpCountText->text(), "1200");
    EXPECT_EQ(home->badgesCount->text(), "4");
    EXPECT_EQ(home->CounterPercentageText->text(), "0%");

    std::vector<std::string> names, captions;
    std::vector<bool> locked;
    harness.StepSeconds(6);  // the pop-ins and the first unlock's scroll and animation
    for (HomeModuleCell* cell : Cells()) {
        names.push_back(cell->moduleNameText->text());
        captions.push_back(cell->playNowText->text());
        locked.push_back(cell->lockImage->activeSelf());
    }
    // The order is that of the ord field, not of the reply, which lists module 8 first although
    // its ord is 4.
    EXPECT_EQ(names, (std::vector<std::string>{"QUESTS", "MYSTERY BOX", "PACK WARS", "AUCTIONS", "LEADERBOARD"}));
    // Pack Wars needs level 5 and the user has exactly 5, so reaching the level is enough; only
    // Auctions, at 8, stays locked.
    EXPECT_EQ(captions, (std::vector<std::string>{"PLAY NOW", "PLAY NOW", "PLAY NOW", "UNLOCKS AT LEVEL 8", "PLAY NOW"}));
    EXPECT_EQ(locked, (std::vector<bool>{false, false, false, true, false}));
}

TEST_F(HomeScreenTest, ALockedTileTellsTheLevelItNeeds) {
    StartAtHome();
    harness.StepSeconds(1);
    // Auctions is the one tile above the user's level, and so the only one whose lock can be
    // tapped.
    HomeModuleCell* auctions = Cells().at(3);
    TapOn(*auctions->lockImage);
    harness.StepFrames(3);
    const auto shown = ShowingAlert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "UNLOCK  TIP");
    EXPECT_EQ(shown->text, "GET TO LEVEL 8 TO UNLOCK AUCTIONS");
    EXPECT_EQ(shown->buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(RequestedScene(), SceneType::None);  // no switch
}

TEST_F(HomeScreenTest, AModuleUnlockedByLevelIsSentOnceAndNotOnTheNextStart) {
    StartAtHome();
    harness.StepSeconds(6);
    // Pack wars and the module without a scene reached their levels; the claimed ones are not sent.
    EXPECT_EQ(ModuleUpdates(4), 1);
    EXPECT_EQ(ModuleUpdates(2), 1);
    EXPECT_EQ(ModuleUpdates(11), 0);
    EXPECT_EQ(ModuleUpdates(9), 0);
    // The mark is stored under the module's name as the server sends it. Quests gets one too,
    // although it was claimed already and is not reported.
    EXPECT_EQ(engine::Preferences::Instance().GetString("ModuleWasUnlockedPack Wars"), "Pack Wars");
    EXPECT_EQ(engine::Preferences::Instance().GetString("ModuleWasUnlockedQuests"), "Quests");

    // Leaving for the store and coming back builds the home screen anew while the preferences
    // stay, which is where a second report would arise.
    scenes().SwitchScene(SceneType::StoreScene);
    ASSERT_TRUE(harness.StepUntil([this] { return scenes().CurrentScene == SceneType::StoreScene; }, 10));
    scenes().SwitchScene(SceneType::HomeScene);
    ASSERT_TRUE(harness.StepUntil([this] { return Home() && Cells().size() == 5; }, 10));
    // The same six seconds as the first time, so a repeated report would have had its chance
    // before the counts are read again.
    harness.StepSeconds(6);
    EXPECT_EQ(ModuleUpdates(4), 1);
    EXPECT_EQ(ModuleUpdates(2), 1);
}

TEST_F(HomeScreenTest, ATileWithoutASceneStaysHomeAndAnUnlockedOneOpensItsScene) {
    StartAtHome();
    harness.StepSeconds(6);
    const auto cells = Cells();
    // The tile without a scene goes first: once the other has been tapped, a requested scene is
    // set and None could not be checked any more.
    TapOn(cells.at(4)->moduleButton->gameObject());
    harness.StepFrames(3);
    EXPECT_EQ(RequestedScene(), SceneType::None);  // no switch
    EXPECT_EQ(scenes().CurrentScene, SceneType::HomeScene);
    // The button must remain usable, as the user is still on the same screen.
    EXPECT_TRUE(cells.at(4)->moduleButton->interactable());
    TapOn(cells.at(2)->moduleButton->gameObject());
    harness.StepFrames(3);
    EXPECT_EQ(RequestedScene(), SceneType::PackwarScene);
}

TEST_F(HomeScreenTest, TheLevelPopUpTellsTheXPLeftAndListsTheXPOfEachAction) {
    Reply(engine::HttpMethod::Get, "http://test/xp",
          R"({"status":200,"message":"m","timestamp":1700000000,"ts":1,"data":[{"a_name":"Open a pack","count":20},{"a_name":"trade","count":5}]})");
    // The address has to be in the config before StartAtHome, so this repeats the copy, change and
    // set of the constructor.
    AppConfig config = *AppConfig::Instance();
    config.remoteXPInfoURL = "http://test/xp";
    AppConfig::SetInstance(config);
    StartAtHome();
    // The pop-up is built directly from its resource, without the top panel, so the test can
    // choose the XP it is given.
    engine::GameObject* popUp = engine::Resources::Instantiate(TopPanel::LEVEL_INFO_PATH, PopUps::Current().Parent());
    ASSERT_NE(popUp, nullptr);
    auto* view = popUp->GetComponent<LevelInfoView>();
    ASSERT_NE(view, nullptr);
    // SetView takes the XP still missing, here 30, and the text must repeat that number. The
    // user's own 1200 points play no part in it.
    view->SetView(150 - 120);
    // The action list comes from a request of its own, which needs a few frames to be answered and
    // laid out.
    harness.StepFrames(5);
    EXPECT_EQ(view->nickNameText->text(), "<color=#FFDB2BFF>ACE</color> YOU ARE AT LEVEL <color=#FFDB2BFF>5</color>");
    EXPECT_EQ(view->xpNeedText->text(), "YOU NEED <color=#FFDB2BFF>30</color> MORE XP\nTO GET TO THE NEXT LEVEL");
    std::vector<std::string> lines;
    for (int i = 0; i < view->content->childCount(); ++i) {
        auto* line = view->content->GetChild(i).GetComponent<XPInfoCellView>();
        lines.push_back(line->descriptionText->text() + "=" + line->xpValueText->text());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"OPEN A PACK=20", "TRADE=5"}));
    EXPECT_FALSE(Spinner::Current().IsRunning());
}

TEST_F(HomeScreenTest, AFailedModuleListLeavesNoTilesAndNoSpinner) {
    // StartAtHome cannot serve here, as it fails unless five tiles appear, so its steps are
    // repeated with a module reply of status 500.
    StoreToken(LoggedIn());
    Reply(engine::HttpMethod::Get, USER_DETAILS_URL, Envelope(USER));
    Reply(engine::HttpMethod::Get, "http://test/user/v4/user", Envelope(USER));
    Reply(engine::HttpMethod::Get, MODULES_URL, Envelope("{}", 500));
    Initialize();
    hub->StartGame();
    ASSERT_TRUE(harness.StepUntil([] { return Home() != nullptr; }, 10));
    // Without this wait the empty row below would prove nothing, since the modules might not have
    // been asked for yet.
    ASSERT_TRUE(harness.StepUntil([this] { return CountRequests(MODULES_URL) == 1; }, 3));
    harness.StepSeconds(1);
    EXPECT_TRUE(Cells().empty());
    EXPECT_FALSE(Spinner::Current().IsRunning());
    // The header fills from the user record and does not depend on the module list.
    EXPECT_EQ(Home()->playerNameText->text(), "ACE");
}

TEST_F(HomeScreenTest, WithoutADealTheBannersArePagedInTheServersOrder) {
    // Set up before the start and kept for the whole test, so it is there to record what the
    // banner tap hands to the store.
    FakeStoreVisits visits;
    Reply(engine::HttpMethod::Get, "http://test/banners?type=ads",
          Envelope(R"([{"_id":"b1","link_to":"pack","banner_text":"new packs"},{"_id":"b2","link_to":"coin"},
                      {"_id":"b3","link_to":"spin_wheel"}])"));
    StartAtHome();
    harness.StepSeconds(6);  // the banners start at the helmet step, 5.4 s in
    HomeView* home = Home();
    ASSERT_TRUE(home->bannerAdsPanel);
    EXPECT_TRUE(home->bannerAdsPanel->activeSelf());
    auto* strip = home->bannerAdsPanel->GetComponent<HomeBannersView>();
    ASSERT_TRUE(strip && strip->content);
    std::vector<float> xs;
    std::vector<std::string> links;
    for (int i = 0; i < strip->content->childCount(); ++i) {
        engine::GameObject& page = strip->content->GetChild(i);
        xs.push_back(page.transform().localPosition().x);
        links.push_back(page.GetComponent<BannerItem>()->_item.link_to);
    }
    // The pages stand side by side 1536 apart, so page i starts at i times 1536 and the third at
    // 3072.
    EXPECT_EQ(xs, (std::vector<float>{0, 1536, 3072}));
    EXPECT_EQ(links, (std::vector<std::string>{"pack", "coin", "spin_wheel"}));
    EXPECT_EQ(strip->content->GetChild(0).GetComponent<BannerItem>()->bannerText->text(), "NEW PACKS");
    // No deal is offered in this test, and that is the case in which the banners are shown.
    EXPECT_EQ(home->dealItem, nullptr);

    // The first page links to the store's packs.
    engine::GameObject& first = strip->content->GetChild(0);
    TapOn(first.GetComponentInChildren<engine::Button>()->gameObject());
    harness.StepFrames(3);
    EXPECT_EQ(visits.storeDriven, "BannerAd");
    EXPECT_EQ(RequestedScene(), SceneType::StoreScene);
}

// A VIP user's strip starts with the VIP page, its timer counting down, and the banners after it.
TEST_F(HomeScreenTest, AVIPUsersBannersStartWithTheVIPPageAndItsTimeLeft) {
    Reply(engine::HttpMethod::Get, "http://test/banners?type=ads", Envelope(R"([{"_id":"b1","link_to":"pack"}])"));
    StartAtHome();
    VipStatus* vip = Offered<VipStatus>();
    ASSERT_TRUE(vip);
    // One hour and thirty minutes. VIP has to start before the banner step, because the strip is
    // built then and the VIP page must already be due.
    vip->StartVIP(RemainingTime{0, 1, 30, 0});
    harness.StepSeconds(6);  // the banners start at the helmet step, 5.4 s in
    HomeView* home = Home();
    ASSERT_TRUE(home && home->bannerAdsPanel);
    auto* strip = home->bannerAdsPanel->GetComponent<HomeBannersView>();
    ASSERT_TRUE(strip && strip->content);
    ASSERT_EQ(strip->content->childCount(), 2);
    engine::GameObject& vipPage = strip->content->GetChild(0);
    EXPECT_EQ(vipPage.name(), "VipItem");
    EXPECT_TRUE(vipPage.activeInHierarchy());
    engine::GameObject* timer = vipPage.FindChild("Background/TimerText");
    ASSERT_TRUE(timer);
    // Only the first four characters are compared, as the exact second depends on the frames run:
    // anything from 01:20 to 01:29 passes.
    EXPECT_EQ(timer->GetComponent<engine::Text>()->text().substr(0, 4), "01:2");  // 1 h 30 min, minus the seconds since
    // The server's banner moves to the second place, one page width to the right.
    EXPECT_EQ(strip->content->GetChild(1).transform().localPosition().x, 1536);
}

TEST_F(HomeScreenTest, ADealThatPassesItsGateShowsItsTileAtTheEndStepAndNoBanners) {
    // Must exist before the start, so that the home screen finds a deal when it chooses between
    // deal and banners.
    FakeHomeDeal deal;
    StartAtHome();
    harness.StepSeconds(5);
    HomeView* home = Home();
    ASSERT_TRUE(home->dealItem);
    EXPECT_FALSE(home->dealItem->activeSelf()) << "hidden until the end step";
    harness.StepSeconds(3);  // 7.4 s after the start
    EXPECT_TRUE(home->dealItem->activeSelf());
    // The deal takes the place of the banners altogether: no panel is made and the banner list is
    // not even requested.
    EXPECT_EQ(home->bannerAdsPanel, nullptr);
    EXPECT_EQ(CountRequests("http://test/banners?type=ads"), 0);
}

TEST_F(HomeScreenTest, TheSpinnerGoesOnlyWhenTheLastRequestThatRaisedItHasAnswered) {
    Initialize();
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    HomeSpinner spinner;
    // The count must stay at zero here. If it fell to minus one, the two starts would bring it
    // only to one, and the first stop below would already lower the spinner.
    spinner.Stop();  // nothing raised: nothing to lower
    // Two starts make two pending requests; the stops then take the count to one, where the
    // spinner stays, and to zero, where it goes.
    spinner.Start(&parent);
    spinner.Start(&parent);
    EXPECT_TRUE(Spinner::Current().IsRunning());
    spinner.Stop();
    EXPECT_TRUE(Spinner::Current().IsRunning()) << "one request is still out";
    spinner.Stop();
    harness.StepFrames(1);
    EXPECT_FALSE(Spinner::Current().IsRunning());
    // StopAll clears whatever is pending in one call, so the result is zero whether or not the
    // start without a parent was counted.
    spinner.Start(&parent);
    spinner.Start(nullptr);
    spinner.StopAll();
    harness.StepFrames(1);
    EXPECT_FALSE(Spinner::Current().IsRunning());
    EXPECT_EQ(spinner.Pending(), 0);
}

TEST_F(HomeScreenTest, TheTopLevelHasItsPopUpToo) {
    // The levels come unsorted, 3 before 1 and 2, and the user is on level 3, which has none above
    // it.
    Reply(engine::HttpMethod::Get, "http://test/catalogue/v2/levels",
          Envelope(R"([{"start_xp":500,"end_xp":2000,"level_number":3,"level_color":"#FF0000"},
                      {"start_xp":0,"end_xp":100,"level_number":1,"level_color":"#00FF00"},
                      {"start_xp":100,"end_xp":500,"level_number":2,"level_color":"#0000FF"}])"));
    StartAtHome(R"({"user_id":"u9","nick_name":"ace","on_boarding_v2":1,"source":"Email","modules_claimed":[11],
        "score":{"level":3,"xp_points":1200}})");
    game::SceneHandler* handler = NavigationServices::Current().GetSceneHandler();
    ASSERT_TRUE(handler && handler->topPanel);
    // Opened through the top panel this time, so the panel has to work out the missing XP itself.
    handler->topPanel->OnLevelAction();
    ASSERT_TRUE(harness.StepUntil([] { return engine::GameObject::FindObjectOfType<LevelInfoView>() != nullptr; }, 3));
    // On the top level the XP is measured against that level's own end: 2000 less the user's 1200
    // leaves 800.
    EXPECT_EQ(engine::GameObject::FindObjectOfType<LevelInfoView>()->xpNeed, 800);
}

}  // namespace
}  // namespace game::testing
