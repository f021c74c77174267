#pragma once

#include "src/social/chat/ChatModel.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

#include <string>

namespace engine {
class Button;
class Image;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class SocialView;

// The message cell of every chat: the sender's picture and nick name, the text and its time.
// It sizes its row to the text; a tap opens the sender's profile; in public chats its flag
// button flags or reports the message.
class ChatCellSizeController : public engine::Behaviour {
public:
    static constexpr const char* FLAG_ACTION_VIEW = "Prefabs/Social/FlagActionView";
    static constexpr const char* REPORT_OPTION_VIEW = "Prefabs/Social/ReportOptionView";
    static constexpr const char* PROFILE_VIEW = "Prefabs/User_Profile/FriendsProfileViewPanel";

    void SetView(const ChatModel& model, const std::string& timeStr, bool publicChat, const std::string& message,
                 const std::string& channel, SocialView* socialView);
    void DisableButton();
    void EnableButton();
    void TapAction();
    // -- ChatFlagFlow.cpp
    void FlagButtonAction();
    // The choice of the first sheet: 2 opens the report sheet, 1 flags, anything else nothing.
    void OnFlagOption(int option);
    // The report sheet's answer.
    void OnReportOption(bool isOk, int option, const std::string& comment);
    void CallChatFlagAPI(bool isReported, int option, const std::string& comment);

    // Set by the template.
    engine::Ref<engine::LayoutElement> layoutElement;
    engine::Ref<engine::RectTransform> backGround;
    engine::Ref<engine::Image> profileImage;
    engine::Ref<engine::Text> nickNameText, descriptionText, timeText;
    engine::Ref<engine::Button> tapButton;
    engine::Ref<engine::GameObject> flagObj;

    std::string user_id, nickName;
    std::string chat_message;  // the whole message JSON, exactly as received or stored
    std::string channel_name;
    engine::Ref<SocialView> socialView;

    // Bubble room around the text, and the row's height from the bubble's.
    static constexpr float BUBBLE_PADDING = 48;
    static float RowHeightFor(float bubbleHeight) { return 0.5f * bubbleHeight + 30; }

protected:
    void Start() override;

private:
    engine::Task Size();
    void StartSizing();
};

}  // namespace game
