#pragma once

#include "src/model/ChatModel.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One message of the trade chat: the sender's picture and name, the text and its time. A tap
// opens nothing.
class TradeChatCell : public engine::Behaviour {
public:
    // isMyAccount: the viewer sent it.
    void SetView(const ChatModel& model, const std::string& timeText, bool isMyAccount);

    engine::Ref<engine::Image> profileImage;  // set by the template
    engine::Ref<engine::Text> nickNameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> timeText;
};

}  // namespace game
