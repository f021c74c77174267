/*
 * Lists the matched users as rows, keeps the chosen ones and sends the trade match to them. A tap
 * goes from the row to OnSelection, which updates selectedUsersData and allows sending only while
 * it is not empty. Sending first opens the confirmation popup, and a confirmed answer leads to
 * CallCreateAPI. Success shows a message and dismisses the subviews, a timeout passes on a retry,
 * and another failure is only recorded as an event.
 */
#include "src/market/match/TradeMatchSelectMatches.h"

#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/MediaCache.h"
#include "src/market/MarketScreens.h"
#include "src/market/TradeMatchConfirmation.h"
#include "src/market/match/MatchRules.h"
#include "src/market/trade/TradeAPI.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game {

void TradeMatchMatchItem::SetData(const TradeMatchData& data, TradeMatchSelectMatches* owner) {
    parent = owner;
    mData = data;
    if (mPlayerName) mPlayerName->SetPlainText(data.user_full_name);
    if (mPlayerCards) mPlayerCards->SetText(match::CardCountText(data.n));
    // The callback holds the image and not the row, and tests it because the picture may arrive
    // after the row is gone. A null sprite leaves the person sign in place.
    MediaCache::Current().GetTeamLogo(std::to_string(data.user_team_id), [image = mTeamIcon](std::shared_ptr<engine::Sprite> sprite) {
        if (image && sprite) image->SetSprite(std::move(sprite));
    });
    MediaCache::Current().GetProfilePic(data.user_profile_img, false, [image = mPlayerIcon](std::shared_ptr<engine::Sprite> sprite) {
        if (image && sprite) image->SetSprite(std::move(sprite));
    });
}

void TradeMatchMatchItem::OnClickSelected() {
    if (!parent) return;
    // Deselecting comes before the limit test, so a chosen row can still be switched off when the
    // limit is reached.
    if (isSelected) {
        isSelected = false;
        if (checkMark) checkMark->SetActive(false);
        return parent->OnSelection(false, mData);
    }
    // Refused before any state changes, so the row stays unmarked and out of the list.
    if (!parent->CanSelectItem()) return market::Inform("INFO", TradeMatchSelectMatches::LIMIT_TEXT);
    isSelected = true;
    if (checkMark) checkMark->SetActive(true);
    parent->OnSelection(true, mData);
}

void TradeMatchSelectMatches::SetData(std::shared_ptr<TradeMatchCardsDetail> cardsDetail,
                                      const std::vector<TradeMatchData>& tradeMatchList) {
    if (sendButton) sendButton->SetInteractable(false);
    // A null detail keeps the present one, so mCardsDetail can be used later without a check.
    if (cardsDetail) mCardsDetail = std::move(cardsDetail);
    selectedUsersData.clear();
    if (mTextTradesAvaiable) mTextTradesAvaiable->SetText(match::MatchesHeader(tradeMatchList.size()));
    if (!cell || !content) return;
    for (const TradeMatchData& user : tradeMatchList) {
        engine::GameObject& row = engine::Instantiate(*cell, content.get());
        row.SetActive(true);
        if (auto* item = row.GetComponent<TradeMatchMatchItem>()) item->SetData(user, this);
    }
}

bool TradeMatchSelectMatches::CanSelectItem() const {
    // Strictly less, since the answer is about adding one more: with a limit of 5, four chosen
    // users allow another and five do not.
    return static_cast<int>(selectedUsersData.size()) < match::MAX_MATCH_USERS;
}

void TradeMatchSelectMatches::OnSelection(bool selected, const TradeMatchData& user_data) {
    if (selected) {
        selectedUsersData.push_back(user_data);
    } else {
        // Removes by u_id, as the order of taps decides where a user stands in the list.
        std::erase_if(selectedUsersData, [&](const TradeMatchData& user) { return user.u_id == user_data.u_id; });
    }
    if (sendButton) sendButton->SetInteractable(!selectedUsersData.empty());
}

void TradeMatchSelectMatches::OnClickBack() {
    market::Play(ESoundEffect::button_tap);
    UIManager* ui = UIManager::Instance();
    if (NavigationController* navigation = ui ? ui->UINatigationController() : nullptr) navigation->GoToPreviousScreen();
}

void TradeMatchSelectMatches::OnClickSendRequest() {
    if (selectedUsersData.empty()) return;
    market::Play(ESoundEffect::button_tap);
    TradeMatchConfirmation* popup = TradeMatchConfirmation::Open();
    if (!popup) return;
    popup->SetData(selectedUsersData, *mCardsDetail, true, [self = engine::Ref(this)](bool confirmed, const std::string& comment) {
        // If the popup is not confirmed, nothing is sent and the selection stays as it was.
        if (confirmed && self) self->CallCreateAPI(comment);
    });
}

void TradeMatchSelectMatches::CallCreateAPI(const std::string& comment) {
    const UserDetailsResponseModel* user = market::Viewer();
    // Without a viewer the request goes out with level 0.
    const CreateTradeMatchBody body = match::CreateBody(user ? user->score.level : 0, mCardsDetail->cardsCreatorWant,
                                                        mCardsDetail->cardsCreatorGive, selectedUsersData, comment);
    market::StartSpinner();
    TradeAPI(GameServices::Current().api())
        .CreateTradeMatch(body, [self = engine::Ref(this), comment](bool ok, TradeResponse trade, bool isTimeout) {
            // Stops before the test on self; otherwise the spinner would keep running when the
            // screen closed during the request.
            market::StopSpinner();
            if (!self) return;  // the screen closed while the request was out
            if (ok) {
                self->TradeSuccessInformation();
                // Sent before the subviews are dismissed, because the event reads this screen's
                // selection and detail.
                self->CreateEvent("Success", trade._id);
                return market::DismissAllSubviews(trade);
            }
            // The retry builds the body again from the current selection and reuses the same
            // comment.
            if (isTimeout) return market::TimedOut([self, comment] { if (self) self->CallCreateAPI(comment); });
            self->CreateEvent("Fail", "");
        });
}

void TradeMatchSelectMatches::TradeSuccessInformation() const { market::Inform("SUCCESS", SUCCESS_TEXT); }

void TradeMatchSelectMatches::CreateEvent(const std::string& status, const std::string& tradeId) const {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    // The id is added only on success; the failure call passes an empty one, and the event then
    // has no TradeId.
    if (status == "Success") parameters["TradeId"] = tradeId;
    parameters["TradeType"] = "Match";
    parameters["UserCount"] = selectedUsersData.size();
    parameters["From"] = mCardsDetail->tradeFrom;
    parameters["Status"] = status;
    AnalyticsManager::FireAnalyticsEvent("CreateTrade", parameters);
}

}  // namespace game
