#pragma once

#include "src/contest/chat/ContestChatLog.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One contest's chat over the hub: its channel's messages, oldest first, and the input. It
// listens to the shared chat client while it lives; what the user sends shows once the chat
// service delivers it back.
class ContestChat : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Contest/ContestChatPanel";
    static constexpr char CELL_PATH[] = "Prefabs/Contest/ContestChatCell";
    static constexpr char OWN_CELL_PATH[] = "Prefabs/Contest/ContestChatUserCell";

    void SetValues(const std::string& channelName, const std::vector<std::string>& history, const std::string& title,
                   const std::vector<std::string>& flagged);
    void ReceivedForumMessage(const std::string& channelName, const std::string& sender, const std::string& message);
    void SendMessageToForum();
    void OnTextEnter(const std::string& text);

    const std::string& channel_name() const { return _channel; }
    // The message cells shown, oldest first.
    const std::deque<engine::Ref<engine::GameObject>>& cells() const { return _cells; }
    // Set by the template.
    engine::Ref<engine::GameObject> chatContent;
    engine::Ref<engine::InputField> textField;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::Text> remainingWordCountText, contestNameText;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Redraw();
    void AddCell(const ContestChatLog::Entry& entry);
    void ResetView();

    std::string _channel;
    std::optional<ContestChatLog> _log;
    std::deque<engine::Ref<engine::GameObject>> _cells;
    engine::Subscription _messages;
};

}  // namespace game
