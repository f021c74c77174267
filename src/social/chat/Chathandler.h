#pragma once

#include "src/model/UserDetailsResponseModel.h"
#include "src/social/chat/ChatFlagBody.h"
#include "src/social/chat/ReceivedMessageRule.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class InputField;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class ChatController;
class SocialView;

// The forum chat and the private chat of the social scene. The forum template has a forum
// list and no private one, the private template the reverse; which list is there decides the
// mode. A forum shows its stored history without the flagged messages, then its live
// messages; a private chat shows the stored conversation, then the partner's live messages.
class Chathandler : public engine::Behaviour {
public:
    static constexpr const char* FORUM_TEMPLATE = "Prefabs/Social/ForumChat";
    static constexpr const char* PRIVATE_TEMPLATE = "Prefabs/Social/Chat";
    static constexpr int MAX_CELLS = 200;
    static constexpr int MAX_CHARACTERS = MAX_MESSAGE_CHARACTERS;

    // -- Chathandler.cpp: drawing and loading
    // The private chat's partner: marks the chat read and draws the stored conversation.
    void SetDetals(const UserDetailsResponseModel& partner);
    void LoadForumChat();
    void ReceivedForumMessage(const std::string& channelName, const std::string& sender, const std::string& message);
    void ReceivedPrivateMessage(const std::string& channelName, const std::string& sender, const std::string& message);
    void OnTextEnter();
    void ResetView();
    void CreateMessage(const std::string& message, engine::GameObject& content, bool isForumChat,
                       const std::string& channel_name);
    // The channel of the forum shown; empty in private mode or for an unknown forum.
    std::string ForumChannel() const;

    // -- ChathandlerSend.cpp: sending and leaving
    void SendMessageToForum();
    void SendPrivateMessage();

    // Set by the template.
    std::string chatCell, userChatCell;  // cell template paths: others' messages, own messages
    engine::Ref<engine::GameObject> ForumChatContent, privateChatContent;
    engine::Ref<engine::InputField> textField;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::Text> remainingWordCountText;
    engine::Ref<engine::CanvasGroup> ForumChatContentCanvasGroup;
    engine::Ref<engine::Text> statusText;  // the chat's connection, and a withheld message
    engine::Ref<engine::Text> titleText;   // the partner's nick name in a private chat

    UserDetailsResponseModel userDetails;
    engine::Ref<SocialView> _socialView;
    bool didReceiveAnymessage = false;
    bool contentLoaded = false;
    std::string lastMessage;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void DrawPrivateHistory();
    SocialView* View();
    void DrawForumHistory();
    void ShowConnection(bool connected);
    void ShowStatus(const std::string& text);
    // The trimmed, filtered text of the field, shown back in it; empty when there is none.
    std::string TakeFilteredText();
    void SendLeavingPush() const;
    engine::Task PositionList();
    engine::Task ScrollSoon();

    engine::Subscription _channelMessages, _privateMessages, _downloads, _connection;
    std::vector<ChatFlagBody> _flagged;
    bool _flagsLoaded = false;
    bool _lastWithheld = false;  // the last text stayed here: the partner is blocked
};

}  // namespace game
