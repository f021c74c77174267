/*
 * Drives a support form from topic choice to ticket reply. The chosen topic is kept nowhere but in
 * the label's text, which starts as the NO_TOPIC prompt, so a submit reads it back from there and
 * compares it with that prompt. A submit that passes the checks raises _sending and disables the
 * button. The reply is moved to the main thread, where OnTicketReply undoes both before it looks
 * at the outcome.
 */
#include "src/home/settings/SupportContactView.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/home/settings/SupportRules.h"
#include "src/net/APIHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <any>

namespace game {

void ContactSupportView::Awake() {
    if (selectIssueText) selectIssueText->SetText(SupportRules::NO_TOPIC);
    if (topicPicker) topicPicker->SetActive(false);
}

void ContactSupportView::OnTapActions() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (topicPicker) topicPicker->SetActive(!topicPicker->activeSelf());
}

void ContactSupportView::OnTopicChosen(const std::string& topic) {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (selectIssueText) selectIssueText->SetText(topic);
    if (topicPicker) topicPicker->SetActive(false);
}

void ContactSupportView::Inform(const std::string& text) {
    if (AlertViewController* alerts = PopUps::Current().Alerts())
        alerts->CreateAlert("INFORMATION", text, AlertType::Information, {"OK"}, nullptr);
}

void ContactSupportView::OnSubmitButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // While a ticket is out, another tap plays its sound but sends nothing, even if there is no
    // submitButton to disable.
    if (_sending) return;
    const std::string email = emailIdInputfield ? emailIdInputfield->text() : "";
    const std::string phone = contactNo_InputField ? contactNo_InputField->text() : "";
    const std::string description = description_InputField ? description_InputField->text() : "";
    // A missing label counts as no topic, and a missing input field gives an empty string, so
    // either ends at the mandatory-fields alert.
    const std::string topic = selectIssueText ? selectIssueText->text() : SupportRules::NO_TOPIC;
    if (email.empty() || phone.empty() || description.empty() || topic == SupportRules::NO_TOPIC)
        return Inform("All fields are mandatory");
    if (!SupportRules::IsValidEmail(email)) return Inform("Please enter valid email id");
    APIHandler* api = GameServices::Current().api();
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // This leaves before _sending is raised; afterwards no reply would come to lower it and the
    // form would stay locked.
    if (!api || !user) return;
    _sending = true;
    if (submitButton) submitButton->SetInteractable(false);
    Spinner::Current().Start(gameObject());
    // The topic travels as its id in text: "Rewards" goes out as "16".
    api->UpdateContactTokenDetails(true, user->user_id, user->UserName(), user->nick_name, user->score.level, email,
                                   std::to_string(SupportRules::GetContactusType(topic)), phone, description,
                                   [self = engine::Ref(this), topic](bool ok) {
                                       MainThreadQueue::Enqueue([self, ok, topic] {
                                           // The spinner stops before the check on self, so it
                                           // goes away even when the form has been destroyed
                                           // meanwhile.
                                           Spinner::Current().Stop();
                                           if (self) self->OnTicketReply(ok, topic);
                                       });
                                   });
}

// A refused ticket keeps the form as it was typed for another try (its alert came with the reply).
void ContactSupportView::OnTicketReply(bool ok, const std::string& topic) {
    // Lowered for both outcomes, so a refused ticket can be sent again.
    _sending = false;
    if (submitButton) submitButton->SetInteractable(true);
    if (!ok) return;
    Inform("MESSAGE\nSENT SUCCESSFULLY");
    AnalyticsManager::FireAnalyticsEvent("ContactSupport", {{"issueType", topic}});
    if (UIManager* ui = UIManager::Instance()) ui->DismissAllSubviews(std::any());
}

}  // namespace game
