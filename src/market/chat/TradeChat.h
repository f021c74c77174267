#pragma once

#include "src/market/trade/TradeCountdown.h"
#include "src/model/ChatModel.h"
#include "src/model/TradeResponse.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Image;
class InputField;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class TCCardCell;

// The private chat of one direct trade or trade match between its owner and its partner: the
// trade's cards and countdown over the messages tagged with the trade's id. It rides on the
// chat feature's one-to-one chat (TradeChatClient in the registry) and closes itself when the
// trade leaves the lists, a quarter of an hour before it expires.
class TradeChat : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/TradeMatch/TradeChatPanel";
    static constexpr float RESET_DELAY = 0.1f;

    // Once, right after the screen was made: otherUser is the trade's partner record, user its
    // owner's, whichever of them the viewer is.
    void SetDetail(const UserDetailsResponseModel& otherUser, const UserDetailsResponseModel& user,
                   const TradeResponse& tradeResponse);
    void SendPrivateMessage();
    // The counter of characters left for the input's current text.
    void OnTextEnter(const engine::InputField& field);
    void ReceivedPrivateMessage(const std::string& channelName, const std::string& sender, const std::string& message);
    // Scrolls the messages to the newest.
    void ResetView();
    // Back from the background (paused false): the countdown starts again from the server clock.
    void OnApplicationPause(bool paused);

    // Set by the template.
    engine::Ref<engine::GameObject> chatCell;      // the partner's messages
    engine::Ref<engine::GameObject> userChatCell;  // the viewer's messages
    engine::Ref<engine::GameObject> privateChatContent;
    engine::Ref<engine::InputField> textField;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::Text> remainingWordCountText;
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Image> playerImage;
    engine::Ref<engine::Text> cardText;
    engine::Ref<engine::Text> tradeTypeText;
    std::vector<engine::Ref<TCCardCell>> mCardsGive, mCardsWant;
    engine::Ref<engine::Text> mTradeTimer;

    UserDetailsResponseModel otherUserDetail, userDetail, currentUserDetail;
    TradeResponse mTradeModel;
    std::string mTradeId;
    std::map<std::string, std::vector<std::string>> privateChatHistory;  // this screen's copy
    TradeCountdown countdown;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetUserDetails(const TradeResponse& trade);
    void SetUserProfile();
    void ShowTradeMessage(const UserDetailsResponseModel& owner, const UserDetailsResponseModel& partner);
    void GetChatHistory();
    // A message of the trade, from a text; anything else shows nothing.
    void CreateMessage(const std::string& text);
    void CreateMessage(ChatModel model);
    void SetTimerView();
    void StartTick();
    void CountDown();
    void RemoveChatHistory() const;
    std::string PartnerId() const;

    engine::Subscription _messages;
    engine::Subscription _resume;
    bool _closed = false;  // the countdown ran out and the screen was popped
};

}  // namespace game
