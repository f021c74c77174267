#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The lobby the match session shows while it looks for an opponent: both players, the info
// line and the wait's countdown, tinted from green to red as it runs out.
class LobbyUI : public engine::Behaviour {
public:
    static constexpr const char* UNKNOWN_OPPONENT = "-";

    void SetData(const std::string& nickName, const std::string& picture);
    void SetInfoText(const std::string& text);
    // The wait's whole seconds left of its total.
    void SetTimer(double remaining, double total);
    void SetOpponentData(const std::string& name, const std::string& picture);

    // Set by the template.
    engine::Ref<engine::Text> userName, opponentName, infoText, timerText;
    engine::Ref<engine::Image> userImage, opponentImage, timeColorImage;
    engine::Ref<engine::GameObject> timerObject, question;
};

}  // namespace game
