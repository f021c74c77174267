/*
 * Runs the settings list: it keeps the sound preference and its pair of toggles in step, and turns
 * a tapped row's number into a screen, an overlay or a change of session. Awake completes the
 * version text, paints the switch from the stored preference and then listens to the toggles. Row
 * taps enter through OnTapAction, which stops guests at the rows that need a registered user.
 * Sub-screens go through the UIManager, while overlays are instantiated straight onto a canvas.
 */
#include "src/home/settings/SettingsTableView.h"

#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/BaseView.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/Session.h"
#include "src/home/settings/SettingsReferFriendView.h"
#include "src/ui/Theme.h"

#include "engine/core/GameObject.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

namespace {

// These index sound_toggles, and the settings template fills the same slots by number, so the
// order must match there.
constexpr std::size_t OFF = 0;
constexpr std::size_t ON = 1;

// This asks the session, whereas SettingsView chooses the visible rows by the user record's source
// text.
bool IsGuest() {
    return !Session::Current().IsRegisteredUser();
}

}  // namespace

void SettingsTableView::Awake() {
    // The version is appended to the template's text, so "VERSION" becomes "VERSION 1.2" for an
    // app version of 1.2. A second run would append it again.
    if (versionText) versionText->SetText(versionText->text() + " " + engine::DeviceInfo::AppVersion());
    Initialize();
    for (std::size_t i : {OFF, ON}) {
        if (!sound_toggles[i]) continue;
        engine::Toggle* toggle = sound_toggles[i].get();
        // The callback holds Refs and checks both, so a change that arrives after either object is
        // gone does nothing. The new value is ignored because the handler reads it from the
        // toggle.
        toggle->onValueChanged.Add([self = engine::Ref(this), toggle = engine::Ref(toggle)](bool) {
            if (self && toggle) self->OnSoundToggleAction(*toggle);
        });
    }
}

// A preference that was never stored reads as 1, so sound starts on. A stored value other than 1
// counts as off.
void SettingsTableView::Initialize() { PaintSwitch(engine::Preferences::Instance().GetInt(SOUND_KEY, 1) == 1); }

void SettingsTableView::PaintToggle(engine::Toggle& toggle, bool selected) {
    // Setting the value with notification would call OnSoundToggleAction from inside its own
    // repaint and save the preference again.
    toggle.SetIsOnWithoutNotify(selected);
    if (auto* image = toggle.targetGraphic ? dynamic_cast<engine::Image*>(toggle.targetGraphic.get()) : nullptr)
        image->SetColor(selected ? Theme::Primary : Theme::Surface);
    if (auto* label = toggle.gameObject().GetComponentInChildren<engine::Text>(true))
        label->SetColor(selected ? Theme::TextDark : Theme::Accent);
}

void SettingsTableView::PaintSwitch(bool soundOn) {
    if (sound_toggles[ON]) PaintToggle(*sound_toggles[ON], soundOn);
    if (sound_toggles[OFF]) PaintToggle(*sound_toggles[OFF], !soundOn);
}

void SettingsTableView::OnSoundToggleAction(engine::Toggle& toggle) {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // Switching sides can change both toggles. The one that went off stops here, so the preference
    // is written from the chosen side alone.
    if (!toggle.isOn()) return;
    // The toggles are told apart by address; one that is not the "on" toggle means sound off.
    const bool soundOn = sound_toggles[ON] && &toggle == sound_toggles[ON].get();
    auto& preferences = engine::Preferences::Instance();
    preferences.SetInt(SOUND_KEY, soundOn ? 1 : 0);
    preferences.Save();
    // Both toggles are repainted, which also clears the one not chosen: choosing OFF sets it on
    // and sets ON off.
    PaintSwitch(soundOn);
    AnalyticsManager::FireUserSettingsInfo(1, soundOn ? 1 : 0);
}

void SettingsTableView::ShowSubScreen(const char* path) {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (UIManager* ui = UIManager::Instance()) ui->CreateSubScreen(path, 2, true);
}

void SettingsTableView::OpenOverlay(const char* path) {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    const UIManager* ui = UIManager::Instance();
    const BaseView* view = ui ? ui->CurrentView() : nullptr;
    // The overlay goes on the scene's top canvas. If a link in that chain is missing, it is placed
    // under this list's own object.
    engine::GameObject* parent = view && view->SceneHandler && view->SceneHandler->topCanvas ? view->SceneHandler->topCanvas.get()
                                                                                               : &gameObject();
    engine::Resources::Instantiate(path, parent);
}

void SettingsTableView::OnTapAction(int row) {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    switch (row) {
        case ContactSupport:
            AnalyticsManager::FirePage("CONTACT/SUPPORT", "");
            return ShowSubScreen(CONTACT_SUPPORT_PATH);
        case ChangePassword:
            // Guests get the onboarding alert instead, and the return comes before the page event,
            // so their tap is not reported as a visit.
            if (IsGuest()) return Session::Current().CreateOnboardingAlert();
            AnalyticsManager::FirePage("CHANGE_PASSWORD", "");
            return OpenOverlay(CHANGE_PASSWORD_PATH);
        case BlockedUsers:
            if (IsGuest()) return Session::Current().CreateOnboardingAlert();
            AnalyticsManager::FirePage("BLOCKED_USERS", "");
            // The social feature's screen, reached by its resource name.
            return ShowSubScreen(BLOCKED_USERS_PATH);
        case Account:
            // A registered user logs out for good; a guest goes to the sign-up with the guest
            // login kept, so that the guest account is the one registered.
            if (!IsGuest()) return Session::Current().Logout();
            if (UIManager* ui = UIManager::Instance()) ui->LogoutAction();
            if (SceneController* scenes = NavigationServices::Current().sceneController())
                scenes->SwitchScene(SceneType::LoginScene);
            return;
        case PromoCode:
            AnalyticsManager::FireAnalyticsEvent("RedeemCode", nlohmann::ordered_json::object());
            return OpenOverlay(PROMO_CODE_PATH);
        case TermsOfService:
            ShowSubScreen(TERMS_PATH);
            return AnalyticsManager::FirePage("Terms Of Service", "");
        case ReferFriend: {
            AnalyticsManager::FireActivity("Refer");
            UIManager* ui = UIManager::Instance();
            // The sub-screen must exist before it can be given its texts. Without a UIManager, or
            // if no screen comes back, the data is simply not passed on.
            engine::GameObject* screen = ui ? ui->CreateSubScreen(REFER_PATH, 2, true) : nullptr;
            if (auto* refer = screen ? screen->GetComponent<ReferFriendView>() : nullptr)
                refer->SetView(referralBonus, referralDescription, referralMinPurchase);
            return;
        }
        // A number outside the Row values has no effect beyond the tap sound.
        default: return;
    }
}

}  // namespace game
