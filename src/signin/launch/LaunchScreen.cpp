/*
 * Runs the landing view and decides where the user goes from it. Start clears the held data, then
 * either requests the user's details with the stored token and routes by the reply, or reports the
 * scene as loaded straight away. The routes lead to the log-in panel, the sign-up panel or the
 * team picker, and the picker route may also start a guest log-in. That log-in finishes through
 * the main thread queue without using this object, because the view is already hidden by then. The
 * top bar and scene handler are optional and are tested before use.
 */
#include "src/signin/launch/LaunchScreen.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/VipStatus.h"
#include "src/core/services/Session.h"
#include "src/core/services/Spinner.h"

#include "src/base/AppConfig.h"
#include "src/core/DataHandler.h"
#include "src/base/FileEncryptor.h"
#include "src/base/SourceTypes.h"
#include "src/base/SpriteReturn.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/chrome/BottomMenuView.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/routing/AndroidBack.h"
#include "src/core/routing/BackKey.h"
#include "src/net/APIHandler.h"
#include "src/base/JsonRecord.h"
#include "src/base/MainThreadQueue.h"
#include "src/platform/ESoundEffect.h"
#include "src/signin/launch/LaunchScreenPageScroll.h"
#include "src/signin/selection/SelectionPanel.h"
#include "src/net/TokenStore.h"

#include "engine/core/World.h"
#include "engine/formats/Guid.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"

#include <filesystem>
#include <string>

namespace game {

namespace {

constexpr engine::Color DISABLED_GREY = engine::Color::FromBytes(128, 128, 128);

// The number of files in the folder; 0 when it cannot be read.
int CountFiles(const std::string& folder) {
    int count = 0;
    std::error_code ec;
    // The error code overloads do not throw. A folder that cannot be opened ends the loop before
    // its first pass, and an error part way ends it with the count so far. Subfolders are not
    // counted.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) ++count;
    return count;
}

}  // namespace

// On the landing view every press of the back key asks whether to quit.
void LaunchScreen::OnEnable() { _back = BackKey::Register(BackRow::LandingScreen, [] { AndroidBack::QuitGame(); }); }

// Gives up the back key when the view is hidden, as NewUserButtonAction does, so that a press no
// longer asks about quitting from here.
void LaunchScreen::OnDisable() { _back.Release(); }

void LaunchScreen::Start() {
    if (!topPanel) topPanel = engine::GameObject::FindObjectOfType<TopPanel>(true);
    if (!sceneHandler) sceneHandler = NavigationServices::Current().GetSceneHandler();
    const GameServices& services = GameServices::Current();
    // Comes first, so that data held from an earlier session is gone before new details are
    // requested.
    if (services.data()) services.data()->ClearData();

    // A file that exists but yields no token is treated like no file.
    std::optional<TokenModel> token = TokenStore::TokenFileExists() ? Session::ReadStoredToken() : std::nullopt;
    if (token && services.data()) {
        StartSpinner();
        // The token is copied into the callback, so the routing uses the login flags as they were
        // read here.
        services.data()->GetUpdatedUserDetails(
            false, [self = engine::Ref(this), token = *token](std::optional<UserDetailsResponseModel> user) {
                if (!self) return;  // the login scene closed while the request was out
                self->OnUserDetails(user, token);
            });
    } else {
        // No reply will come on this path, so the scene is reported now; on the other path
        // OnUserDetails does it.
        SetTopBarActive(false);
        ReportSceneLoaded();
    }
    // Does not wait for the user's details; the carousel is filled while the request is out.
    LoadLaunchScene();
    AnalyticsManager::FirePage("LANDING", "");
    AnalyticsManager::FireActivity("Landing");
}

// The first matching case wins, so their order matters. With on_boarding_v2 at 0, a logged-in
// token, a nick name and no favourite team, the first two tests fail, the third fails as well, and
// the last branch opens the team picker. Without a user no route is taken and the landing view
// stays.
void LaunchScreen::OnUserDetails(const std::optional<UserDetailsResponseModel>& user, const TokenModel& token) {
    if (user) {
        if (user->on_boarding_v2 == 0 && !token.isLoggedIn) {
            // False keeps the stored token, and while its file exists NewUserButtonAction starts
            // no guest log-in.
            NewUserButtonAction(false);
        } else if (user->on_boarding_v2 == 1 && user->source == SourceTypes::GUEST_SOURCE && token.isGuestGameSession) {
            // The landing panel is hidden only once the new panel exists, so a failed instantiate
            // does not leave an empty screen.
            if (engine::Resources::Instantiate(SIGN_UP_PANEL_PATH, &gameObject())) {
                if (go_LaunchScreenPanel) go_LaunchScreenPanel->SetActive(false);
                SetTopBarActive(false);
            }
        } else if (user->nick_name.empty() || !user->fav_team.empty()) {
            ExistingUserButtonAction();
        } else {
            NewUserButtonAction(false);
        }
    }
    // Reached on all routes, even after NewUserButtonAction has deactivated this object, since
    // that does not end a method already running.
    StopSpinner();
    ReportSceneLoaded();
}

void LaunchScreen::ExistingUserButtonAction() {
    if (engine::Resources::Instantiate(LOGIN_PANEL_PATH, &gameObject()) && go_LaunchScreenPanel)
        go_LaunchScreenPanel->SetActive(false);
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
}

void LaunchScreen::NewUserButtonAction(bool deleteTokenData) {
    if (VipStatus* vip = Offered<VipStatus>()) vip->EndUserVIP();
    // Start hides the bar when there is no stored login, so it has to be shown again for the
    // picker.
    SetTopBarActive(true);
    if (topPanel && topPanel->bottomMenu) topPanel->bottomMenu->gameObject().SetActive(false);
    HideTopBarChild("TopPanel/TopPanelinfo/Level_group");
    HideTopBarChild("TopPanel/TopPanelinfo/Coin_group");
    CreateSelectionPanel();
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // The deletion comes before the test below: with true, a removed token leads straight to a new
    // guest account, while with false a stored one prevents it.
    if (deleteTokenData && TokenStore::TokenFileExists()) TokenStore::DeleteTokenFile();
    if (!TokenStore::TokenFileExists()) LoginAsGuest();
    // The picker is beside this view and stays; the guest log-in still completes.
    gameObject().SetActive(false);
}

void LaunchScreen::LoginAsGuest() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    StartSpinner();
    GuestLoginModel model;
    model.guestId = engine::NewGuid();
    // Captures the id and not this view, which the caller hides right after and which may be gone
    // when the reply arrives.
    api->UserLogin(model, true, [guestId = model.guestId](bool success, std::optional<TokenModel> reply) {
        // Passes the reply to the main thread queue, so the token is written and the spinner
        // stopped from there. The lambda is mutable because the reply is changed in place.
        MainThreadQueue::Enqueue([guestId, success, reply = std::move(reply)]() mutable {
            const GameServices& services = GameServices::Current();
            if (services.api() && success && reply) {
                TokenModel& token = *reply;
                // The flags and the id sent with the request are filled in before either write, so
                // both stored copies carry them.
                token.isLoggedIn = true;
                token.guestId = guestId;
                token.isSignedUp = false;
                token.isGuestGameSession = false;
                token.eLoginType = ELoginType::Guest;
                token.eSocialNetworkType = ESocialNetworkType::None;
                services.api()->WriteToken(token);
                // The guest copy: the nick-name step links this account with it.
                if (const AppConfig* config = AppConfig::Instance())
                    FileEncryptor::Write(config->LinkTokenPath(), ToJsonText(token));
                // Announced after the writes, so that whoever reacts can already read the stored
                // token.
                Session::Current().TokenReceived();
            }
            // Outside the test, so a failed log-in also ends the spinner.
            Spinner::Current().Stop();
        });
    });
}

void LaunchScreen::CreateSelectionPanel() {
    engine::GameObject* picker = engine::Resources::Instantiate(SELECTION_PANEL_PATH, gameObject().parent());
    if (topPanel) {
        topPanel->ConvertToVIP(false, false);
        topPanel->SetImage(ButtonSide::Left, TopBarImages::Back);
        topPanel->SetImage(ButtonSide::Right, TopBarImages::Next);
        if (topPanel->rightButtonImage) {
            // The grey only shows the state; it is SetInteractable that blocks the press.
            topPanel->rightButtonImage->SetColor(DISABLED_GREY);
            if (auto* button = topPanel->rightButtonImage->gameObject().GetComponent<engine::Button>())
                button->SetInteractable(false);
        }
    }
    // Comes after the bar has been prepared, and passes null when there is no bar.
    if (SelectionPanel* panel = picker ? picker->GetComponent<SelectionPanel>() : nullptr) panel->SetData(topPanel.get());
}

void LaunchScreen::LoadLaunchScene() {
    const AppConfig* config = AppConfig::Instance();
    if (!config) return;
    const std::string folder = config->LaunchBannersCachePath();
    std::error_code ec;
    // Leaves before anything is cleared, so without a cache folder the dots and banners already in
    // place remain.
    if (!std::filesystem::is_directory(folder, ec)) return;
    for (const auto* parent : {&dotsPanelTransform, &contentTransformForCarouselBanners})
        if (*parent)
            for (const auto& child : (*parent)->children()) engine::Destroy(*child);

    // The count also supplies the file names: three files mean that 0, 1 and 2 are looked up,
    // without an extension. A file named otherwise adds a slot but no picture.
    const int count = CountFiles(folder);
    std::vector<engine::Ref<engine::Image>> dots;
    for (int i = 0; i < count; ++i) {
        if (engine::GameObject* dot = engine::Resources::Instantiate(DOT_IMAGE_PATH, dotsPanelTransform.get()))
            dots.emplace_back(dot->GetComponent<engine::Image>());
        engine::GameObject* banner = engine::Resources::Instantiate(BANNER_PATH, contentTransformForCarouselBanners.get());
        engine::Image* image = banner ? banner->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        // The position follows the index, giving 0, 1536 and 3072, so a banner that fails leaves
        // its slot empty and the others stay aligned with their pages.
        banner->transform().SetAnchoredPosition({static_cast<float>(i) * BANNER_DISTANCE, 0});
        // Stays disabled until a sprite has loaded, so an unreadable file shows nothing.
        image->SetEnabled(false);
        image->SetRaycastTarget(false);
        if (auto sprite = SpriteReturn::Instance().getSprite(folder + "/" + std::to_string(i))) {
            image->SetSprite(std::make_shared<engine::Sprite>(std::move(*sprite)));
            image->SetEnabled(true);
            // The native size comes from the sprite, so this has to follow SetSprite.
            banner->transform().SetSizeDelta(image->NativeSize());
        }
    }
    if (!launchPageScroll) return;
    launchPageScroll->count = count;
    launchPageScroll->pageDots = std::move(dots);
    // Runs once the count and dots are in place; with no banners there is no page to move to.
    if (count > 0) launchPageScroll->Animate(0);
}

void LaunchScreen::ReportSceneLoaded() {
    if (sceneHandler) sceneHandler->OnSceneLoaded();
}

void LaunchScreen::StartSpinner() {
    // Tries the bar's parent, then the scene's top canvas, then this view's parent; if all are
    // missing, no spinner starts.
    engine::GameObject* parent = topPanel ? topPanel->gameObject().parent() : nullptr;
    if (!parent && sceneHandler) parent = sceneHandler->topCanvas.get();
    if (!parent) parent = gameObject().parent();
    if (parent) Spinner::Current().Start(*parent);
}

void LaunchScreen::StopSpinner() {
    Spinner::Current().Stop();
}

void LaunchScreen::SetTopBarActive(bool active) {
    if (topPanel) topPanel->gameObject().SetActive(active);
}

void LaunchScreen::HideTopBarChild(const char* path) {
    // The search starts at the bar's parent, which is why the paths begin with the bar's own name.
    // A path that is not found is ignored.
    engine::GameObject* parent = topPanel ? topPanel->gameObject().parent() : nullptr;
    if (engine::GameObject* child = parent ? parent->FindChild(path) : nullptr) child->SetActive(false);
}

}  // namespace game
