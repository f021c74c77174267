/*
 * Puts real pop-up, tutorial and animation components into an opened scene, presses the back key
 * and checks which objects are gone. The cases take an engine::Ref before the press, which tests
 * false once its object is destroyed, so they can see a close without touching a dead component. A
 * press that nothing takes or holds ends in the quit question, which serves as proof that no other
 * row was left to act. Scene, user flags, alerts and placed objects are shared within a case, so
 * the order of placing, pressing and clearing up matters.
 */
#include "tests/core/routing/BackKeyFixture.h"

#include "src/cardhunter/CardHunterController.h"
#include "src/cardhunter/DailyBonusData.h"
#include "src/home/settings/ChangePasswordView.h"
#include "src/home/screen/LevelInfoView.h"
#include "src/home/profile/ProfilePicSelectionController.h"
#include "src/market/TradeConfirmPopupHandler.h"
#include "src/market/TradeMatchConfirmation.h"
#include "src/market/TradeMatchTutorial.h"
#include "src/market/TradeTutorialController.h"
#include "src/minigames/mysterybox/BustCardPopUp.h"
#include "src/minigames/rewards/MysteryTotalRewardPopUp.h"
#include "src/packwars/leaderboard/LeaderBoardAlertView.h"
#include "src/packwars/PackwarsViewController.h"
#include "src/store/boxes/Box.h"
#include "src/store/boxes/PackAnimationHelper.h"
#include "src/store/coins/StoreCoinsScrollView.h"
#include "src/store/reveal/StorePackAnimationHandler.h"
#include "src/store/packs/StorePackScrollView.h"
#include "src/core/services/Spinner.h"


#include <functional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// A pop-up row: the object it places.
struct PopUpRow {
    std::string name;
    std::function<engine::Component&(BackKeyTest&)> place;
};

// Binds the component type at compile time and hides it behind one function type, so rows of
// unrelated classes fit in one vector. The name is captured by value because the row outlives the
// argument. Nothing is created until place runs.
template <typename T>
PopUpRow Row(const std::string& name) {
    return {name, [name](BackKeyTest& test) -> engine::Component& { return test.Place<T>(name); }};
}

TEST_F(BackKeyTest, EachPopUpRowClosesItsPopUpAndNothingElse) {
    ASSERT_TRUE(Open(SceneType::HomeScene));
    const std::vector<PopUpRow> rows = {
        Row<LevelInfoView>("LevelInfoPopUp"),
        Row<StoreCoinsPopUpBackKey>("CoinsPopUp"),
        Row<StorePackScrollView>("PackListPopUp"),
        Row<BustCardPopUp>("FumblePopUp"),
        Row<MysteryTotalRewardPopUp>("TotalRewardPopUp"),
        Row<ChangePasswordView>("ChangePassword"),
        Row<DailyBonusData>("FreeCoverPopUp"),
        Row<ProfilePicSelectionController>("AvatarPicker"),
        Row<TradeConfirmPopupHandler>("TradeConfirm"),
        Row<TradeMatchConfirmation>("TradeMatchConfirm"),
        Row<LeaderBoardAlertView>("LeaderBoardPopUp"),
    };
    // One scene serves the whole loop, so a pop-up that survived its press could take the press
    // meant for the next row.
    for (const PopUpRow& row : rows) {
        engine::Ref<engine::GameObject> popUp(&row.place(*this).gameObject());
        Press();
        EXPECT_FALSE(popUp) << row.name;
        // The close must use up the press: no quit question follows and the screen stays the same.
        EXPECT_FALSE(ShowingAlert()) << row.name;
        EXPECT_EQ(ui().GetCurrentScreenID(), ScreenId::Home);
    }
}

TEST_F(BackKeyTest, PopUpCallbacksHearTheClose) {
    ASSERT_TRUE(Open(SceneType::HomeScene));
    std::vector<std::string> heard;
    // Closing by key reaches the callbacks as a refusal: 0 for the two that take a number, false
    // with an empty text for the trade match.
    Place<BustCardPopUp>("Fumble").buttonCallback = [&](int value) { heard.push_back("fumble " + std::to_string(value)); };
    Press();
    Place<MysteryTotalRewardPopUp>("Total").buttonCallback = [&](int value) {
        heard.push_back("total " + std::to_string(value));
    };
    Press();
    Place<TradeMatchConfirmation>("Match").callback = [&](bool ok, const std::string& text) {
        heard.push_back(std::string("match ") + (ok ? "true" : "false") + " '" + text + "'");
    };
    Press();
    auto& hunter = Place<CardHunterController>("CardHunter");
    // Starts as true so that the check after the press can tell that closing the free-cover pop-up
    // cleared it on this other object.
    hunter.canBlockTouches = true;
    Place<DailyBonusData>("FreeCover");
    Press();
    EXPECT_FALSE(hunter.canBlockTouches);
    EXPECT_EQ(heard, (std::vector<std::string>{"fumble 0", "total 0", "match false ''"}));
}

TEST_F(BackKeyTest, TheFirstMatchingRowActsAlone) {
    ASSERT_TRUE(Open(SceneType::HomeScene));
    // Placed in the reverse of the expected closing order, so a key that simply followed the order
    // of placing would fail here.
    engine::Ref<engine::GameObject> later(&Place<ChangePasswordView>("ChangePassword").gameObject());
    engine::Ref<engine::GameObject> first(&Place<LevelInfoView>("LevelInfoPopUp").gameObject());
    Press();
    EXPECT_FALSE(first);
    EXPECT_TRUE(later);
    Press();
    EXPECT_FALSE(later);
    // With both pop-ups gone, the third press has only the quit question left.
    Press();
    EXPECT_TRUE(QuitAsked());
}

TEST_F(BackKeyTest, StorePopUpsStayOnTheScreensThatOwnThem) {
    ASSERT_TRUE(Open(SceneType::StoreScene));
    engine::Ref<engine::GameObject> coins(&Place<StoreCoinsPopUpBackKey>("CoinsPopUp").gameObject());
    engine::Ref<engine::GameObject> packs(&Place<StorePackScrollView>("PackListPopUp").gameObject());
    Press();
    EXPECT_TRUE(coins);
    EXPECT_TRUE(packs);
    EXPECT_TRUE(QuitAsked());
    // The quit question would take the next press itself, so it is removed before the other scene
    // opens.
    alerts().RemoveAlertWithoutCallBack();
    harness.StepFrames(1);

    ASSERT_TRUE(Open(SceneType::PackwarScene));
    // Here the two pop-ups part ways: the first press takes the coins pop-up, the second passes
    // over the pack list and asks to quit.
    engine::Ref<engine::GameObject> packwarPacks(&Place<StorePackScrollView>("PackListPopUp").gameObject());
    engine::Ref<engine::GameObject> packwarCoins(&Place<StoreCoinsPopUpBackKey>("CoinsPopUp").gameObject());
    Press();
    EXPECT_FALSE(packwarCoins);  // the coins pop-up closes everywhere but the store
    Press();
    EXPECT_TRUE(packwarPacks);
    EXPECT_TRUE(QuitAsked());
}

TEST_F(BackKeyTest, DuringOnboardingOnlyTheEarlyPopUpsClose) {
    ASSERT_TRUE(Open(SceneType::HomeScene));
    // Zero means onboarding is unfinished. The level pop-up's row comes before that check and
    // still closes. The total-reward row comes after it, so the next two presses leave it up and
    // do not even ask to quit.
    user().on_boarding_v2 = 0;
    engine::Ref<engine::GameObject> total(&Place<MysteryTotalRewardPopUp>("TotalRewardPopUp").gameObject());
    engine::Ref<engine::GameObject> level(&Place<LevelInfoView>("LevelInfoPopUp").gameObject());
    Press();
    EXPECT_FALSE(level);
    Press();
    Press();
    EXPECT_TRUE(total);
    EXPECT_FALSE(ShowingAlert());
}

TEST_F(BackKeyTest, TutorialsHoldTheKey) {
    ASSERT_TRUE(Open(SceneType::PackwarScene));
    engine::Ref<engine::GameObject> popUp(&Place<ChangePasswordView>("ChangePassword").gameObject());

    auto& trade = Place<TradeTutorialController>("TradeTutorial");
    // The trade tutorial holds the key while its overlay is there and its step is active. Hiding
    // the step is enough to let go, and the last press of this case relies on that, as the
    // controller and overlay are still in place.
    trade.tutorialOverlay = &engine::GameObject::Create("Overlay");
    trade.tutorialObject = &engine::GameObject::Create("Step");
    Press();
    EXPECT_TRUE(popUp);
    trade.tutorialObject->SetActive(false);  // the overlay stays, its step is hidden

    auto& packwars = Place<PackwarsViewController>("PackwarsView");
    packwars.tutorial = &Place<PackWarsTutorial>("PackwarsTutorial");
    // With the tutorial set, 0 holds the key and 1 releases it. The same objects are in place for
    // both presses; only this value changes.
    user().is_pack_battle = 0;
    Press();
    EXPECT_TRUE(popUp);
    user().is_pack_battle = 1;
    Press();
    EXPECT_FALSE(popUp);
}

TEST_F(BackKeyTest, ADialogClosesWithoutItsCallbackAndTheNextShows) {
    ASSERT_TRUE(Open(SceneType::HomeScene));
    int callbacks = 0;
    alerts().CreateAlert("FIRST", "one", AlertType::Information, {}, [&](bool) { ++callbacks; });
    alerts().CreateAlert("SECOND", "two", AlertType::Information, {}, [&](bool) { ++callbacks; });
    // Lets the first alert come up before the press, while the second waits behind it.
    harness.StepFrames(2);
    engine::Ref<engine::GameObject> popUp(&Place<ChangePasswordView>("ChangePassword").gameObject());
    Press();
    ASSERT_TRUE(ShowingAlert());
    EXPECT_EQ(ShowingAlert()->title, "SECOND");
    EXPECT_TRUE(popUp);  // the dialog comes first
    Press();
    harness.StepFrames(1);
    EXPECT_FALSE(ShowingAlert());
    // Zero for both alerts: the key dismisses a dialog without answering it.
    EXPECT_EQ(callbacks, 0);
}

TEST_F(BackKeyTest, RunningWorkHoldsTheKey) {
    ASSERT_TRUE(Open(SceneType::HomeScene));
    engine::Ref<engine::GameObject> popUp(&Place<ChangePasswordView>("ChangePassword").gameObject());
    // The entries are functions so that a blocker comes to life only when its turn comes; created
    // together, they would hide which one held the key.
    const std::vector<std::pair<std::string, std::function<engine::Ref<engine::GameObject>()>>> blockers = {
        {"spinner",
         [&] {
             Spinner::Current().Start(engine::GameObject::Create("SpinnerParent"));
             return Spinner::Current().Shown();
         }},
        {"pack reveal", [&] { return engine::Ref(&Place<StorePackAnimationHandler>("Reveal").gameObject()); }},
        {"box", [&] { return engine::Ref(&Place<Box>("Box").gameObject()); }},
        {"pack animation", [&] { return engine::Ref(&Place<PackAnimationHelper>("PackAnimation").gameObject()); }},
        {"trade-match tutorial", [&] { return engine::Ref(&Place<TradeMatchTutorial>("MatchTutorial").gameObject()); }},
    };
    for (const auto& [name, block] : blockers) {
        engine::Ref<engine::GameObject> blocker = block();
        ASSERT_TRUE(blocker) << name;
        Press();
        EXPECT_TRUE(popUp) << name;
        EXPECT_FALSE(ShowingAlert()) << name;
        // The spinner belongs to a shared service and is ended through it; the other blockers are
        // ordinary objects. One left over would hold the key in the next round.
        if (name == "spinner") Spinner::Current().Stop();
        else engine::Destroy(*blocker);
        harness.StepFrames(1);
    }
    // The same pop-up closes at last, so the five earlier presses were held by the blockers and
    // not lost for another reason.
    Press();
    EXPECT_FALSE(popUp);
}

TEST_F(BackKeyTest, NothingDuringASceneSwitchOrBeforeTheLaunch) {
    ASSERT_TRUE(Open(SceneType::HomeScene));
    scenes().SwitchScene(SceneType::StoreScene);
    // Data is set while a switch is pending. The limit of 30 rounds keeps a switch that hangs from
    // looping forever.
    for (int frame = 0; frame < 30 && scenes().Data; ++frame) {
        harness.Back();
        EXPECT_FALSE(ShowingAlert());
    }
    ASSERT_TRUE(harness.StepUntil([&] { return !scenes().Data; }, 10));
    // Turned off only after the switch has ended, so the silence has this one cause. Turned on
    // again, the same press asks to quit.
    hub->SetGameLaunched(false);
    Press();
    EXPECT_FALSE(ShowingAlert());
    hub->SetGameLaunched(true);
    Press();
    EXPECT_TRUE(QuitAsked());
}

}  // namespace
}  // namespace game::testing
