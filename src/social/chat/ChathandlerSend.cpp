/*
 * Both send methods take the typed text through TakeFilteredText, hand it to ChatService, then
 * clear the field and refresh the counter. The private path draws its message at once unless the
 * partner is blocked, while the forum path adds no cell itself. lastMessage, _lastWithheld and
 * didReceiveAnymessage carry the state that SendLeavingPush reads when OnDestroy calls it.
 */
#include "src/social/chat/Chathandler.h"

#include "src/base/Utils.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/services/ChatService.h"
#include "src/net/APIHandler.h"
#include "src/social/SocialView.h"
#include "src/social/chat/ChatModel.h"
#include "src/social/chat/PushNotificationModel.h"
#include "src/social/chat/ChatAPI.h"

#include "engine/ui/InputField.h"

// Sending in the two chats, and the push that nudges a partner who did not answer.
namespace game {

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    // Both indexes are inclusive, hence the + 1: for "  hi " first is 2, last is 3 and the length
    // is 2.
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string Chathandler::TakeFilteredText() {
    if (!textField) return "";
    const std::string text = Trimmed(textField->text());
    textField->SetText(text);
    if (text.empty()) return "";
    const std::string filtered = Utils::CheckBadWords(text);
    textField->SetText(filtered);
    // Kept after the field is cleared, as the text of a later leaving push.
    lastMessage = filtered;
    return filtered;
}

void Chathandler::SendMessageToForum() {
    const std::string text = TakeFilteredText();
    if (text.empty()) return;
    AnalyticsManager::FireAnalyticsEvent("Chat", {{"Module", "Public"}});
    const std::string channel = ForumChannel();
    if (!channel.empty()) {
        ChatService::Current().SendForumMessage(text, channel);
    }
    // textField needs no test here: TakeFilteredText returns text only when the field exists.
    textField->SetText("");
    OnTextEnter();
}

void Chathandler::SendPrivateMessage() {
    const std::string text = TakeFilteredText();
    if (text.empty()) return;
    const UserDetailsResponseModel* own = GameServices::Current().user();
    ChatModel model(text, own ? own->nick_name : "", own ? own->profile_picture : "");
    model.userNickName = userDetails.nick_name;
    model.userProfilePicture = userDetails.profile_picture;
    model.userid = userDetails.user_id;
    model.otheruserId = own ? own->user_id : "";
    model.Time = GameServices::Current().ServerNow();
    // The same JSON is drawn and sent, so the own cell passes through the parsing and limits of
    // CreateMessage like a received one.
    const std::string json = ToJsonText(model);
    SocialView* view = View();
    const bool blocked = view && view->IsBlockedUser(userDetails.user_id);
    // Overwritten by each private send, so the last message alone decides whether it holds back
    // the leaving push.
    _lastWithheld = blocked;
    // A message to a blocked partner is never delivered, so it is not shown as sent.
    if (blocked) {
        ShowStatus("YOU BLOCKED THIS USER. YOUR MESSAGE WAS NOT SENT.");
    } else if (privateChatContent) {
        CreateMessage(json, *privateChatContent, false, "");
    }
    AnalyticsManager::FireAnalyticsEvent("Chat", {{"Module", "Private"}});
    // Called for a blocked partner too, with false as the last argument.
    ChatService::Current().SendPrivateMessage(userDetails, json, !blocked);
    textField->SetText("");
    OnTextEnter();
    if (view) view->AddreadMessageofUser(userDetails.user_id, true);
}

void Chathandler::SendLeavingPush() const {
    // No push once the partner has written, when nothing was sent, or when the last text was
    // withheld.
    if (didReceiveAnymessage || lastMessage.empty() || _lastWithheld) return;
    APIHandler* api = GameServices::Current().api();
    const UserDetailsResponseModel* own = GameServices::Current().user();
    if (!api || !own) return;
    ChatAPI(api).SendpushTouser(true, PushNotificationModel(own->user_id, userDetails, lastMessage));
}

}  // namespace game
