#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace game {

// The nick-name panel the home screen shows when the server has restricted the user's nick
// name: a new name is sent, and on success written into the local record and the home header.
class ChangeNickName : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Login/NickNamePanel";
    static constexpr float KEYBOARD_TWEEN = 0.2f;

    void SetCanvas(engine::GameObject* canvas) { canvasUI = canvas; }
    // An empty field shows the warning; any other text (blanks too) is sent.
    void SaveButtonAction();
    void CallAPI();

    engine::Ref<engine::InputField> nickNameField;  // set by the template
    engine::Ref<engine::Text> warningText;
    engine::Ref<engine::GameObject> outline;
    engine::Ref<engine::GameObject> canvasUI;

protected:
    void Awake() override;
    void Update() override;

private:
    // Lifts the panel so that the field stays above the on-screen keyboard.
    void moveKeyBoardUp();
    void OnSaved(bool ok, const std::string& nick);

    std::string _placeholder;
    float _lift = 0;
    bool _sending = false;
};

}  // namespace game
