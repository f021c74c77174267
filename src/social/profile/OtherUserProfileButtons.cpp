/*
 * Handles taps on three profile buttons, each passing its checks in turn before it opens anything.
 * Chat and trade return silently while _model is empty, then tell the player why they are refused;
 * the info button needs no record. The trade screen is reached through an opener looked up in the
 * feature registry, so this code doesn't depend on the composer itself.
 */
#include "src/social/profile/OtherUserProfileView.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/PopUps.h"
#include "src/social/chat/Chathandler.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/DirectTradeOpener.h"

#include "engine/log/Log.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

// The profile's chat, direct-trade and card-info buttons. The first two act once the user's
// record is known.
namespace game {

namespace {

// Without an alert controller the message is dropped, and the caller's action still ends.
void Inform(const std::string& title, const std::string& text) {
    if (AlertViewController* alerts = PopUps::Current().Alerts())
        alerts->CreateAlert(title, text, AlertType::Information, {"OK"}, {});
}

}  // namespace

void OtherUserProfileView::chatButtonAction() {
    if (!_model) return;
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    const UserDetailsResponseModel* own = GameServices::Current().user();
    // A missing own record doesn't block the chat; only a record that says so does.
    if (own && own->is_chat_blocked == 1) return Inform("Warning", "Your chat was blocked by administrator");
    UIManager* ui = UIManager::Instance();
    engine::GameObject* chat = ui ? ui->CreateSubScreen(Chathandler::PRIVATE_TEMPLATE, 0, true) : nullptr;
    if (auto* handler = chat ? chat->GetComponentInChildren<Chathandler>() : nullptr) handler->SetDetals(*_model);
}

void OtherUserProfileView::OnTradeButtonAction() {
    if (!_model) return;
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // The lock stops a trade only when a module list is there and holds a locked entry for
    // trading; without a list the check is passed.
    if (DataHandler* data = GameServices::Current().data()) {
        if (const auto modules = data->GetModuleList()) {
            for (const Modules& module : *modules) {
                if (module.mod_id != TRADE_MODULE || !module.isLocked) continue;
                return Inform("Information", "TRADE MODULE WILL BE UNLOCK AT " + std::to_string(module.level));
            }
        }
    }
    // Unlike in the chat check, a missing own record refuses here, just as a count of 0 cards
    // does.
    const UserDetailsResponseModel* own = GameServices::Current().user();
    if (!own || own->score.cards < 1) return Inform("INFORMATION", "No cards are available to create trade");
    // The trade feature opens its composer for a direct trade with this user.
    auto* opener = FeatureRegistry::Current().Find<DirectTradeOpener>();
    // directTradeUserInfo is filled by UpdateUserDetails, which runs whenever _model is set, so
    // the check at the top covers it too.
    if (!opener || !opener->OpenDirectTrade(directTradeUserInfo))
        engine::Log::Warning("profile", "no trade composer could be opened");
}

void OtherUserProfileView::OnInfoButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    engine::GameObject* canvas = PopUps::Current().Parent();
    if (canvas) engine::Resources::Instantiate(INFO_TEMPLATE, canvas);
}

}  // namespace game
