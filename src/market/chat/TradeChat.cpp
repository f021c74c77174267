/*
 * Runs the chat screen of one trade. Awake subscribes to incoming messages and to resume;
 * SetDetail then stores the trade, works out which side the viewer is on, fills the header and
 * cards, asks for the history and starts the countdown. History, incoming and typed messages all
 * go as JSON text through one filter, which drops those of other trades, before they become cells;
 * the trade's opening comment skips it. The countdown restarts from the server time on resume and
 * pops the screen once when it runs out.
 */
#include "src/market/chat/TradeChat.h"

#include "src/base/TextCase.h"
#include "src/base/Utils.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/UIManager.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/TradeChat.h"
#include "src/core/services/MediaCache.h"
#include "src/market/MarketScreens.h"
#include "src/market/chat/TradeChatCell.h"
#include "src/market/chat/TradeChatRules.h"
#include "src/market/trade/TCCardCell.h"

#include "engine/core/Instantiate.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace game {

namespace {

constexpr char COUNT_DOWN[] = "CountDown";
constexpr char RESET_VIEW[] = "ResetView";
constexpr std::size_t STRIP_CARDS = 9;

// Looked up at each use; callers test for null and then go without the chat service.
TradeChatClient* Client() { return Offered<TradeChatClient>(); }

// Cuts white space at both ends and keeps it inside: "  hi there " has its first kept character at
// 2 and its last at 9, so 8 characters remain. A blank text gives an empty one.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

// A template so that the trade's owner and partner records can both be reduced to the three fields
// the chat needs, whatever their types.
template <typename Party>
UserDetailsResponseModel Identity(const Party& party) {
    UserDetailsResponseModel user;
    user.user_id = party.user_id;
    user.nick_name = party.nick_name;
    user.profile_picture = party.profile_picture;
    return user;
}

// Resets the whole strip before filling it, so that no card of an earlier fill stays: 4 cards on 9
// cells fill cells 0 to 3 and leave 4 to 8 reset. Cards beyond the ninth are not shown.
void Fill(std::vector<engine::Ref<TCCardCell>>& cells, std::vector<Card>& cards) {
    for (auto& cell : cells) {
        if (cell) cell->ResetData();
    }
    for (std::size_t i = 0; i < cells.size() && i < cards.size() && i < STRIP_CARDS; ++i) {
        if (cells[i]) cells[i]->SetData(cards[i]);
    }
}

}  // namespace

void TradeChat::Awake() {
    // This handler holds a bare this, so OnDestroy has to release the subscription; the message
    // handler below holds a Ref and tests it.
    _resume = market::OnResume([this] { OnApplicationPause(false); });
    if (TradeChatClient* client = Client()) {
        _messages = client->OnPrivateMessage([self = engine::Ref(this)](const std::string& channel, const std::string& sender,
                                                                        const std::string& message) {
            if (self) self->ReceivedPrivateMessage(channel, sender, message);
        });
    }
}

// What arrived while the chat was open has been read.
void TradeChat::OnDestroy() {
    _messages.Release();
    _resume.Release();
    RemoveChatHistory();
}

// The order matters. The viewer is needed to tell the two sides apart, the partner's id to ask for
// the history, and mTradeId to filter its messages. The trade's comment is added before the
// history is requested, so it stands above it. SetTimerView comes before StartTick because
// StartTick counts down at once.
void TradeChat::SetDetail(const UserDetailsResponseModel& otherUser, const UserDetailsResponseModel& user,
                          const TradeResponse& tradeResponse) {
    mTradeModel = tradeResponse;
    if (const UserDetailsResponseModel* viewer = market::Viewer()) currentUserDetail = *viewer;
    Fill(mCardsGive, mTradeModel.offered_cards);
    Fill(mCardsWant, mTradeModel.preferred_cards);
    mTradeId = mTradeModel._id;
    SetUserDetails(mTradeModel);
    SetUserProfile();
    if (!mTradeModel.trade_message.empty()) ShowTradeMessage(user, otherUser);
    GetChatHistory();
    SetTimerView();
    StartTick();
    RemoveChatHistory();
}

// Sorts owner and partner into userDetail, the viewer's side, and otherUserDetail, the side
// written to. A missing record leaves its side empty.
void TradeChat::SetUserDetails(const TradeResponse& trade) {
    otherUserDetail = {};
    userDetail = {};
    const UserDetailsResponseModel owner = trade.user_info ? Identity(*trade.user_info) : UserDetailsResponseModel{};
    const UserDetailsResponseModel partner = trade.friend_details ? Identity(*trade.friend_details) : UserDetailsResponseModel{};
    // Without the test for an empty id, a missing owner and an unknown viewer would compare equal
    // and count as the viewer's own trade.
    const bool viewerOwns = !owner.user_id.empty() && owner.user_id == currentUserDetail.user_id;
    otherUserDetail = viewerOwns ? partner : owner;
    userDetail = viewerOwns ? owner : partner;
}

void TradeChat::SetUserProfile() {
    const bool viewerOwns = mTradeModel.IsMyTrade(currentUserDetail.user_id);
    const std::optional<std::string> line = tradechat::TradeTypeLine(mTradeModel.TradeType(), viewerOwns);
    // A trade type without a header line leaves the whole header as the template made it.
    if (!line) return;
    std::string nickName, picture;
    int cards = 0;
    if (viewerOwns && mTradeModel.friend_details) {
        nickName = mTradeModel.friend_details->nick_name;
        picture = mTradeModel.friend_details->profile_picture;
        cards = mTradeModel.friend_details->cards_count;
    } else if (!viewerOwns && mTradeModel.user_info) {
        nickName = mTradeModel.user_info->nick_name;
        picture = mTradeModel.user_info->profile_picture;
        cards = mTradeModel.user_info->cards_count;
    }
    if (tradeTypeText) tradeTypeText->SetText(*line);
    if (playerNameText) playerNameText->SetPlainText(ToUpper(nickName));
    if (cardText) cardText->SetText(std::to_string(cards));
    // Without a picture the template's placeholder stays. The reply may come after the screen is
    // gone, hence the Ref in the callback.
    if (picture.empty()) return;
    MediaCache::Current().GetProfilePic(picture, nickName == currentUserDetail.nick_name,
                       [self = engine::Ref(this)](std::shared_ptr<engine::Sprite> sprite) {
                           if (!self || !self->playerImage || !sprite) return;
                           self->playerImage->SetArt(nullptr);
                           self->playerImage->SetSprite(std::move(sprite));
                       });
}

// The comment the trade was sent with opens the chat, from its owner to its partner.
void TradeChat::ShowTradeMessage(const UserDetailsResponseModel& owner, const UserDetailsResponseModel& partner) {
    ChatModel model(mTradeModel.trade_message, owner.nick_name, owner.profile_picture);
    model.otheruserId = owner.user_id;
    model.userNickName = partner.nick_name;
    model.userProfilePicture = partner.profile_picture;
    model.userid = partner.user_id;
    model.Time = static_cast<std::int32_t>(mTradeModel.created_at);
    CreateMessage(std::move(model));
}

void TradeChat::GetChatHistory() {
    TradeChatClient* client = Client();
    // Left before the spinner starts, since without a client no reply would come to stop it.
    if (!client) return;
    market::StartSpinner();
    const std::string partnerId = otherUserDetail.user_id;
    client->GetPrivateChatHistory(
        currentUserDetail.user_id + "/" + partnerId,
        [self = engine::Ref(this), partnerId](bool ok, std::vector<std::string> messages) {
            if (ok && self) {
                self->privateChatHistory[partnerId] = std::move(messages);
                for (const std::string& text : self->privateChatHistory[partnerId]) self->CreateMessage(text);
            }
            // Outside the test above, so that a failed request or a screen closed meanwhile still
            // stops the spinner.
            market::StopSpinner();
        });
}

void TradeChat::CreateMessage(const std::string& text) {
    if (std::optional<ChatModel> model = tradechat::TradeMessage(text, mTradeId)) CreateMessage(std::move(*model));
}

void TradeChat::CreateMessage(ChatModel model) {
    if (!privateChatContent) return;
    engine::GameObject& content = *privateChatContent;
    // With 20 cells shown the oldest goes first, so a new message brings the count back to 20.
    if (content.childCount() >= tradechat::MAX_MESSAGE_CELLS) {
        engine::GameObject& oldest = content.GetChild(0);
        oldest.SetActive(false);
        oldest.SetParent(nullptr);  // out of the count now; gone at the end of the frame
        engine::Destroy(&oldest);
    }
    // In these models otheruserId is the sender and userid the receiver, as ShowTradeMessage and
    // SendPrivateMessage set them. An unknown viewer owns no message.
    const bool mine = !currentUserDetail.user_id.empty() && model.otheruserId == currentUserDetail.user_id;
    const engine::Ref<engine::GameObject>& cellTemplate = mine ? userChatCell : chatCell;
    if (!cellTemplate) return;
    engine::GameObject& cell = engine::Instantiate(*cellTemplate, &content);
    cell.SetActive(true);
    if (auto* view = cell.GetComponent<TradeChatCell>()) {
        view->SetView(model, tradechat::MessageTimeText(model.Time, GameServices::Current().ServerNow()), mine);
    }
    // Scrolls a little later, when the new cell is in place and filled.
    engine::Invoke(*this, RESET_VIEW, RESET_DELAY, [this] { ResetView(); });
}

void TradeChat::ReceivedPrivateMessage(const std::string&, const std::string& sender, const std::string& message) {
    // The empty test keeps a message without a sender from matching a partner whose id is not
    // known. A message from the partner about another trade passes here and is dropped by
    // CreateMessage.
    if (!privateChatContent || sender.empty() || sender != otherUserDetail.user_id) return;
    CreateMessage(message);
}

void TradeChat::SendPrivateMessage() {
    if (!textField) return;
    const std::string trimmed = Trim(textField->text());
    textField->SetText(trimmed);
    // A blank input ends here, with the field already emptied by the trimmed text.
    if (trimmed.empty()) return;
    const std::string message = Utils::CheckBadWords(trimmed);
    textField->SetText(message);
    ChatModel model(message, userDetail.nick_name, userDetail.profile_picture);
    model.otheruserId = currentUserDetail.user_id;
    model.userNickName = otherUserDetail.nick_name;
    model.userProfilePicture = otherUserDetail.profile_picture;
    model.userid = otherUserDetail.user_id;
    model.tradeChat = true;
    model.Time = static_cast<std::int32_t>(GameServices::Current().ServerNow());
    model.tradeId = mTradeId;
    model.userBlocked = false;
    // The viewer's own message is shown from the same JSON that is sent, so it passes the filter
    // the partner's messages pass: tradeChat, userBlocked and tradeId must be set before this
    // line.
    const std::string json = ToJsonText(model);
    CreateMessage(json);
    if (TradeChatClient* client = Client()) client->SendPrivateMessage(otherUserDetail.user_id, json, true);
    textField->SetText("");
    AnalyticsManager::FireAnalyticsEvent("Chat", {{"Module", "Trade"}});
}

void TradeChat::OnTextEnter(const engine::InputField& field) {
    if (remainingWordCountText) remainingWordCountText->SetText(std::to_string(tradechat::CharactersLeft(field.text())));
}

// The content's height first, so that the bottom is that of every message shown.
void TradeChat::ResetView() {
    if (privateChatContent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(privateChatContent->transform());
    if (scroll) scroll->SetVerticalNormalizedPosition(0);
}

void TradeChat::OnApplicationPause(bool paused) {
    // Nothing to restart before SetDetail has set a trade, or once the trade has succeeded.
    if (paused || mTradeId.empty() || mTradeModel.TradeState(GameServices::Current().ServerNow()) == ETradeState::successful) return;
    engine::CancelInvoke(*this, COUNT_DOWN);
    SetTimerView();
    StartTick();
}

void TradeChat::SetTimerView() { countdown = TradeCountdown::From(mTradeModel.RemainingTime(GameServices::Current().ServerNow())); }

// The first tick at once, then one a second.
void TradeChat::StartTick() {
    // Cancelled first so that a restart never leaves two timers ticking the same countdown.
    engine::CancelInvoke(*this, COUNT_DOWN);
    CountDown();
    // Tested after CountDown because that first tick may itself have closed the screen; a timer
    // started then would go on for nothing.
    if (!gameObject().activeInHierarchy() || _closed) return;
    engine::InvokeRepeating(*this, COUNT_DOWN, 1, 1, [this] { CountDown(); });
}

void TradeChat::CountDown() {
    if (_closed) return;
    if (!countdown.Tick()) {
        // Set before leaving, so that a later tick or resume cannot pop a second screen.
        _closed = true;
        engine::CancelInvoke(*this, COUNT_DOWN);
        if (UIManager* ui = UIManager::Instance()) ui->BackToPreviousScreen();
        return;
    }
    if (mTradeTimer) mTradeTimer->SetText(countdown.Text());
}

// The other side's id taken from the trade itself: the partner when the viewer is the owner, else
// the owner. Empty when that record is missing.
std::string TradeChat::PartnerId() const {
    const std::string owner = mTradeModel.user_info ? mTradeModel.user_info->user_id : std::string();
    if (owner == currentUserDetail.user_id) return mTradeModel.friend_details ? mTradeModel.friend_details->user_id : std::string();
    return owner;
}

// Called at the end of SetDetail and again on destroy. A screen destroyed before SetDetail has no
// trade id and asks for nothing.
void TradeChat::RemoveChatHistory() const {
    if (TradeChatClient* client = Client(); client && !mTradeId.empty()) client->RemoveTradeMessages(PartnerId(), mTradeId);
}

}  // namespace game
