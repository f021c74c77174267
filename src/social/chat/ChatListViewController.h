#pragma once

#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

#include <string>
#include <vector>

namespace engine {
class InputField;
}  // namespace engine

namespace game {

class ChatListCell;
class SocialView;

// The private chat tab: a row for each chat partner the chat client knows, searched by name;
// a row opens the chat, and a row swiped open deletes the conversation once the server has.
class ChatListViewController : public engine::Behaviour {
public:
    static constexpr const char* NO_DATA = "NoDataObject";

    void LoadRecentChat();
    void MoveTOChat(const UserDetailsResponseModel& partner);
    void OnTextValueChange();
    void OnSearchEnter(const std::string& value);
    // The server deleted the conversation with the row's partner: the row and the entry go.
    void RemoveChat(ChatListCell& row);
    // Closes the row that is swiped open.
    void MoveOtherCell();

    // Set by the template.
    engine::Ref<engine::GameObject> noDataObject, chatCell, recentChatContent;
    engine::Ref<engine::InputField> searchInputField;
    engine::Ref<SocialView> socialView;

    std::vector<engine::Ref<ChatListCell>> items;
    std::vector<engine::Ref<ChatListCell>> searchedItems;
    engine::Ref<ChatListCell> swipedObject;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddRow(const std::string& fr_id, const std::string& last_msg);
    // The chat client records a message after it announces it: the rows are read a frame later.
    engine::Task ReloadNextFrame();

    engine::Subscription _searchChanged, _privateMessages;
};

}  // namespace game
