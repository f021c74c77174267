/*
 * Builds the contact form and registers it under the path that the settings list opens. The
 * e-mail, phone, topic and description controls are stacked from the top by a running offset,
 * while the submit button is fixed above the bottom bar. The topic button leads to a picker with
 * one button per topic, laid over the description field. The view receives references to the
 * controls, and the buttons call back into it through a checked Ref.
 */
#include "src/home/settings/SettingsTableView.h"
#include "src/home/settings/SettingsView.h"
#include "src/home/settings/SupportContactView.h"
#include "src/home/settings/SupportRules.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"
#include "src/ui/TextLimits.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The title starts 40 below the top bar and is 150 high, so the form begins at its lower edge.
constexpr float FORM_TOP = Theme::TopBarHeight + 190;
constexpr float SUPPORT_CONTACT_FIELD_HEIGHT = 120;
constexpr float TOPIC_ROW = 96;

engine::InputField& SupportContactField(engine::TemplateBuilder& b, engine::GameObject& root, const std::string& name, const std::string& hint,
                          float top, float height) {
    auto& field = b.InputField(root, name, hint, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * Theme::SpaceL, height}));
    // The one limit applies to each field made here, the e-mail and phone fields as well as the
    // description.
    field.SetCharacterLimit(MAX_TICKET_CHARACTERS);
    return field;
}

// The topics, one button each, over the form while open.
void TopicPicker(engine::TemplateBuilder& b, engine::GameObject& root, ContactSupportView& view) {
    const std::vector<std::string> topics = SupportRules::Topics();
    // Adding one before halving rounds up, so an odd last topic still gets a row: 7 topics make 4
    // rows and 6 make 3.
    const float rows = static_cast<float>((topics.size() + 1) / 2);
    const float height = rows * TOPIC_ROW + 2 * Theme::SpaceM;
    // The offset skips two fields with their gaps and then the topic button's own height, so the
    // picker opens right at that button's lower edge. It repeats the steps of the form below; a
    // change to the order or heights there must be made here too.
    auto& picker = b.Image(root, "TopicPicker", Theme::SurfaceRaised,
                           engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -FORM_TOP - 2 * (SUPPORT_CONTACT_FIELD_HEIGHT + Theme::SpaceM) - SUPPORT_CONTACT_FIELD_HEIGHT}, {-2 * Theme::SpaceL, height}));
    style::Panel(picker);
    const engine::Ref<ContactSupportView> self(&view);
    for (std::size_t i = 0; i < topics.size(); ++i) {
        // Two columns, so that every topic fits above the bottom bar.
        const float left = (i % 2 == 0) ? 0.0f : 0.5f;
        // The integer division puts two topics on a row: topics 4 and 5 both get row 2, 192 below
        // the picker's inner margin.
        const float y = -Theme::SpaceM - static_cast<float>(i / 2) * TOPIC_ROW;
        auto& topic = b.Button(picker.gameObject(), "Topic" + std::to_string(i), topics[i],
                               engine::Anchored({left, 1}, {left + 0.5f, 1}, {0.5f, 1}, {0, y}, {-2 * Theme::SpaceM, TOPIC_ROW - 8}));
        style::SecondaryButton(topic);
        // The label is captured by value, because the topics vector is gone by the time a button
        // is tapped.
        topic.onClick.Add([self, label = topics[i]] { if (self) self->OnTopicChosen(label); });
    }
    view.topicPicker = &picker.gameObject();
}

engine::GameObject& BuildContactSupportPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ContactSupportPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Background);
    // Inactive until the end, so that the view does not start before its fields, submit button and
    // picker are set.
    root.SetActive(false);
    auto& view = root.AddComponent<ContactSupportView>();
    const engine::Ref<ContactSupportView> self(&view);
    style::Label(b.Text(root, "TitleText", "CONTACT SUPPORT", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -Theme::TopBarHeight - 40}, {0, 150})),
                 FontRole::Title);
    // Moves down by each control's height plus a gap, so a control inserted here shifts those
    // below it.
    float top = FORM_TOP;
    auto& email = SupportContactField(b, root, "EmailInputField", "E-mail", top, SUPPORT_CONTACT_FIELD_HEIGHT);
    email.SetContentType(engine::InputField::ContentType::EmailAddress);
    view.emailIdInputfield = &email;
    top += SUPPORT_CONTACT_FIELD_HEIGHT + Theme::SpaceM;
    auto& phone = SupportContactField(b, root, "ContactNoInputField", "Phone number", top, SUPPORT_CONTACT_FIELD_HEIGHT);
    phone.SetContentType(engine::InputField::ContentType::IntegerNumber);
    view.contactNo_InputField = &phone;
    top += SUPPORT_CONTACT_FIELD_HEIGHT + Theme::SpaceM;
    auto& topic = b.Button(root, "SelectIssueButton", SupportRules::NO_TOPIC,
                           engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * Theme::SpaceL, SUPPORT_CONTACT_FIELD_HEIGHT}));
    style::SecondaryButton(topic);
    topic.onClick.Add([self] { if (self) self->OnTapActions(); });
    // The button's own label is handed to the view; until it is changed it reads NO_TOPIC.
    view.selectIssueText = topic.GetComponentInChildren<engine::Text>(true);
    top += SUPPORT_CONTACT_FIELD_HEIGHT + Theme::SpaceM;
    auto& description = SupportContactField(b, root, "DescriptionInputField", "Tell us what happened", top, 420);
    description.SetLineType(engine::InputField::LineType::MultiLine);
    view.description_InputField = &description;
    auto& submit = b.Button(root, "SubmitButton", "SUBMIT",
                            engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Theme::BottomBarHeight + Theme::SpaceL}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(submit);
    submit.onClick.Add([self] { if (self) self->OnSubmitButtonAction(); });
    view.submitButton = &submit;
    // Built after the fields, so that it follows them among the root's children and lies over the
    // description it overlaps.
    TopicPicker(b, root, view);
    root.SetActive(true);
    return root;
}

}  // namespace

void RegisterContactSupportTemplate() {
    engine::Resources::RegisterTemplate(SettingsTableView::CONTACT_SUPPORT_PATH, BuildContactSupportPanel);
}

}  // namespace game
