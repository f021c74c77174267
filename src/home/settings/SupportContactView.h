#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace game {

// The contact-support form: e-mail, phone, topic and description, sent as a support ticket.
// What was typed stays when the ticket is not accepted.
class ContactSupportView : public engine::Behaviour {
public:
    void OnTapActions();
    // The topic picker's choice.
    void OnTopicChosen(const std::string& topic);
    void OnSubmitButtonAction();

    engine::Ref<engine::InputField> emailIdInputfield;  // set by the template
    engine::Ref<engine::InputField> contactNo_InputField;
    engine::Ref<engine::InputField> description_InputField;
    engine::Ref<engine::Text> selectIssueText;
    engine::Ref<engine::GameObject> topicPicker;
    engine::Ref<engine::Button> submitButton;

protected:
    void Awake() override;

private:
    void OnTicketReply(bool ok, const std::string& topic);
    static void Inform(const std::string& text);

    bool _sending = false;
};

}  // namespace game
