#pragma once

#include "src/model/ReferralBonus.h"
#include "src/core/seams/SharedTemplates.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace game {

// The settings list: the sound switch, the app version and the rows, each opening its screen.
class SettingsTableView : public engine::Behaviour {
public:
    // The rows, by the number each passes to OnTapAction.
    enum Row { ContactSupport = 1, ChangePassword = 2, BlockedUsers = 3, Account = 4, PromoCode = 5, TermsOfService = 6, ReferFriend = 7 };
    static constexpr const char* CONTACT_SUPPORT_PATH = "Prefabs/Settings/ContactSupportPanel";
    static constexpr const char* CHANGE_PASSWORD_PATH = "Prefabs/Settings/ChangePasswordPanel";
    static constexpr const char* BLOCKED_USERS_PATH = SocialTemplates::BLOCKED_USERS;
    static constexpr const char* PROMO_CODE_PATH = "Prefabs/Settings/PromoCodePanel";
    static constexpr const char* TERMS_PATH = "Prefabs/Settings/TOSViewPanel";
    static constexpr const char* REFER_PATH = "Prefabs/Settings/ReferViewPanel";
    static constexpr const char* SOUND_KEY = "Sound";

    // The switch as the "Sound" preference says.
    void Initialize();
    // A toggle of the switch changed; only the one now on counts.
    void OnSoundToggleAction(engine::Toggle& toggle);
    void OnTapAction(int row);

    // Element 0 the "off" toggle, element 1 the "on" toggle.
    std::array<engine::Ref<engine::Toggle>, 2> sound_toggles;  // set by the template
    engine::Ref<engine::GameObject> guestUser;
    engine::Ref<engine::GameObject> accountObject;
    engine::Ref<engine::GameObject> changePasswordObject;
    engine::Ref<engine::GameObject> referFriendObject;
    engine::Ref<engine::GameObject> redeemPromoCodeObject;
    engine::Ref<engine::Text> versionText;
    ReferralBonus referralBonus;
    std::string referralDescription;
    double referralMinPurchase = 0;

protected:
    void Awake() override;

private:
    void PaintSwitch(bool soundOn);
    static void PaintToggle(engine::Toggle& toggle, bool selected);
    void ShowSubScreen(const char* path);
    void OpenOverlay(const char* path);
};

}  // namespace game
