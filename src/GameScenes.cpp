// Registers the system's scenes and templates with the engine.
#include "src/CardHunterWiring.h"
#include "src/HubWiring.h"
#include "src/MarketWiring.h"
#include "src/collection/album/AlbumTemplates.h"
#include "src/collection/cards/CardViewTemplates.h"
#include "src/collection/filter/CommonFilterAndSort.h"
#include "src/contest/ContestTemplates.h"
#include "src/core/chrome/ChromeTemplates.h"
#include "src/core/hub/HubTemplates.h"
#include "src/core/navigation/AlertTemplate.h"
#include "src/core/navigation/PlainScreenView.h"
#include "src/core/navigation/SceneFrame.h"
#include "src/core/navigation/SceneType.h"
#include "src/core/navigation/TransitionScene.h"
#include "src/core/permissions/PermissionDeniedAlert.h"
#include "src/core/permissions/PermissionHelper.h"
#include "src/home/achievements/AchievementTemplates.h"
#include "src/home/screen/HomeTemplate.h"
#include "src/home/quests/QuestTemplates.h"
#include "src/home/profile/ProfilePicSelectionControllerPicker.h"
#include "src/home/spin/SpinWheelTemplates.h"
#include "src/home/profile/ProfileView.h"
#include "src/home/settings/SettingsView.h"
#include "src/minigames/kicktactoe/KickTacToeTemplates.h"
#include "src/minigames/mysterybox/MysteryBoxTemplates.h"
#include "src/packwars/PackwarsTemplates.h"
#include "src/signin/launch/LaunchScreen.h"
#include "src/signin/login/LoginScreenTemplate.h"
#include "src/signin/signup/SignUpScreenTemplate.h"
#include "src/signin/launch/Videolaunch.h"
#include "src/social/SocialTemplates.h"
#include "src/social/news/NewsFeedPanel.h"
#include "src/store/inventory/InventoryPackTemplates.h"

#include "engine/scene/SceneManager.h"

#include <string>

namespace game {

namespace {

// The enum value becomes the scene's number with the engine, so SceneType's numbering and the ids
// passed to SceneManager are one and the same. The builder is taken by value and moved on, so a
// plain function can be given.
void Register(SceneType scene, engine::SceneManager::Builder build) {
    engine::SceneManager::RegisterScene(static_cast<int>(scene), std::string(SceneTypeName(scene)), std::move(build));
}

}  // namespace

// Hands over the feature wiring first, then registers the scenes, then the templates. The wiring
// call only passes a function to FeatureRegistry; the features' offers are made when that function
// is run with a registry. A new feature's templates belong above the last call, which has to see
// what the features have already built.
void RegisterGameContent() {
    RegisterFeaturesWithHub();
    Register(SceneType::Video, BuildVideolaunchScene);
    Register(SceneType::Launch, BuildLaunchScene);
    Register(SceneType::Transition, BuildTransitionScene);
    Register(SceneType::LoginScene, BuildLaunchScreenScene);
    // Every number from HomeScene up to SCENE_COUNT - 1 gets the same builder: with HomeScene at 5
    // and SCENE_COUNT at 8, say, that is 5, 6 and 7. A scene with its own builder therefore has to
    // be numbered below HomeScene, or this loop registers it as well.
    for (int scene = static_cast<int>(SceneType::HomeScene); scene < SCENE_COUNT; ++scene)
        Register(static_cast<SceneType>(scene), BuildContentScene);
    RegisterAlertTemplates();
    RegisterChromeTemplates();
    RegisterHubTemplates();
    // The store's and card hunter's hub pop-ups; the rest of card hunter's templates come with
    // RegisterCardHunterContent further down.
    RegisterFeatureHubTemplates();
    RegisterPermissionPanelTemplate();
    RegisterPermissionDeniedAlertTemplate();
    RegisterLaunchScreenTemplates();
    RegisterLoginScreenTemplate();
    RegisterSignUpScreenTemplate();
    RegisterProfilePicViewTemplate();
    RegisterCommonFiltersPanelTemplate();
    RegisterCardViewTemplates();
    RegisterSocialTemplates();
    RegisterHomeTemplates();
    RegisterSpinWheelTemplates();
    RegisterAlbumTemplates();
    RegisterQuestTemplates();
    RegisterAchievementTemplates();
    RegisterNewsFeedTemplates();
    RegisterProfileTemplates();
    RegisterSettingsTemplates();
    RegisterInventoryPackTemplates();
    RegisterMysteryBoxTemplates();
    RegisterKickTacToeTemplates();
    RegisterMarketContent();
    RegisterPackwarsTemplates();
    RegisterContestTemplates();
    RegisterCardHunterContent();
    RegisterPlainScreenTemplates();  // last: only the screens no feature has built
}

}  // namespace game
