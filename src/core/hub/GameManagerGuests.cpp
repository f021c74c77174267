/*
 * Handles guests and the end of the tutorials: it tells whether the held user is registered,
 * offers sign-up in an alert, and reports finished tutorials to the server. The reports are built
 * from the held user record and sent as one JSON form field. After the tour's last step the record
 * is fetched afresh and the stored token is marked as a guest session.
 */
#include "src/core/hub/GameManager.h"
#include "src/model/Registration.h"

#include "src/core/DataHandler.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/UIManager.h"
#include "src/net/APIHandler.h"
#include "src/net/FormFields.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

constexpr char ONBOARDING_ALERT_PATH[] = "Prefabs/Alerts/OnboardigAlertView";

FormFields UserDetailsForm(const nlohmann::ordered_json& attributes) {
    // The replace handler turns invalid UTF-8 in a value into a replacement character, where the
    // default would make dump throw.
    return {{UserRequestKeys::attributes, attributes.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)}};
}

}  // namespace

// No held record counts as not registered.
bool GameManager::IsRegisteredUser() const {
    if (!dataHandler || !dataHandler->userDataModel) return false;
    return IsRegistered(*dataHandler->userDataModel);
}

void GameManager::CreateOnboardingAlert() {
    UIManager* ui = UIManager::Instance();
    AlertViewController* alerts = ui ? ui->alertViewController() : nullptr;
    if (!alerts) return;
    const int bonus = dataHandler && dataHandler->userDataModel ? dataHandler->userDataModel->reg_coins : 0;
    std::string text =
        "REGISTER NOW TO SAVE YOUR PROGRESS & ACCESS YOUR CARDS FROM ANYWHERE, ANYTIME & ALSO EARN THE SIGN UP BONUS "
        "OF <COLOR=#F7C903FF>$$ ZARVO COINS</COLOR>";
    // The text must contain "$$": without it find returns npos and replace throws. A bonus of 500
    // makes the line end in "500 ZARVO COINS" inside the colour tag.
    text.replace(text.find("$$"), 2, std::to_string(bonus));
    AlertModel model;
    model.title = "WARNING";
    model.description = std::move(text);
    model.alertType = AlertType::Confirmation;
    model.buttonTitles = {"GUEST USER", "SIGN UP"};
    model.path = ONBOARDING_ALERT_PATH;
    // The alert can outlive the hub, so the callback holds a Ref and checks it before use.
    model.buttonTapped = [self = engine::Ref(this)](bool signUp) {
        if (!self) return;
        if (signUp) {
            if (UIManager* ui = UIManager::Instance()) ui->LogoutAction();
            self->SwitchScene(SceneType::LoginScene);
            return;
        }
        // Staying a guest marks the tour as done in the held record alone; nothing is sent to the
        // server here.
        if (self->dataHandler && self->dataHandler->userDataModel) self->dataHandler->userDataModel->on_boarding_v2 = 1;
        AnalyticsManager::FireAnalyticsEvent("SignUp", {{"Status", "Denied"}});
    };
    alerts->CreateAlert(std::move(model), false);
}

void GameManager::OnBoardingLastStep(int stepCount) {
    if (!apiHandler || !dataHandler || !dataHandler->userDataModel) return;
    const UserDetailsResponseModel& user = *dataHandler->userDataModel;
    nlohmann::ordered_json attributes;
    attributes["on_boarding_v2"] = 1;
    attributes["on_boarding_step_count_v2"] = stepCount;
    attributes["source"] = user.source;
    // Server-trusted: the server takes the balance the client reports at the tour's end.
    attributes["score"] = {{"coins", user.score.coins}};
    // The steps are chained: the record is fetched after a successful update, and the token is
    // written after a successful fetch. A failure at either step leaves the held record and the
    // token as they were. Each reply checks the hub again, since it may have gone in between.
    apiHandler->UpdateUserDetails(UserDetailsForm(attributes), {}, "", "", true, [self = engine::Ref(this)](bool success) {
        if (!self || !success || !self->apiHandler) return;
        self->apiHandler->GetUserDetails(true, [self](bool ok, std::optional<UserDetailsResponseModel> record, bool) {
            if (!self || !ok || !record || !self->dataHandler) return;
            // Replaces the whole record, so references into the old one must not be used past this
            // point.
            self->dataHandler->userDataModel = std::move(record);
            if (std::optional<TokenModel> token = ReadStoredToken(); token && self->apiHandler) {
                token->isGuestGameSession = true;
                self->apiHandler->WriteToken(*token);
            }
        });
    });
}

void GameManager::PackBattleTutorialCompleted() {
    // Unlike the tour's last step, this also needs a stored token.
    if (!IsTokenAvailable() || !apiHandler || !dataHandler || !dataHandler->userDataModel) return;
    const UserDetailsResponseModel& user = *dataHandler->userDataModel;
    nlohmann::ordered_json attributes;
    attributes["score"] = {{"coins", user.score.coins}};
    attributes["is_pack_battle"] = user.is_pack_battle;
    attributes["source"] = user.source;
    // No callback is given, so the held record stays unchanged whatever the outcome.
    apiHandler->UpdateUserDetails(UserDetailsForm(attributes), {}, "", "", true, nullptr);
}

}  // namespace game
