/*
 * Runs the nick-name panel from its first display to the saved name. While the field has focus,
 * each frame clears the hint and the warning and lifts the panel above the keyboard. A save tap
 * refuses an empty field, otherwise sends the text; a successful reply updates the user record and
 * the home header, then destroys the panel. _sending is set with the request and cleared by its
 * reply, so one request runs at a time.
 */
#include "src/home/profile/ProfileNickNamePanel.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/home/screen/HomeView.h"
#include "src/net/APIHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
engine::Text* Placeholder(const engine::InputField& field) {
    return field.placeholder ? dynamic_cast<engine::Text*>(field.placeholder.get()) : nullptr;
}
}  // namespace

void ChangeNickName::Awake() {
    if (warningText) warningText->gameObject().SetActive(false);
    if (outline) outline->SetActive(false);
    if (nickNameField)
        if (engine::Text* hint = Placeholder(*nickNameField)) _placeholder = hint->text();
}

void ChangeNickName::Update() {
    if (!nickNameField) return;
    engine::Text* hint = Placeholder(*nickNameField);
    if (nickNameField->isFocused()) {
        if (hint) hint->SetText("");
        if (warningText) warningText->gameObject().SetActive(false);
        if (outline) outline->SetActive(false);
        moveKeyBoardUp();
    } else if (nickNameField->text().empty() && hint) {
        hint->SetText(_placeholder);
    }
}

// The gap below the field and the keyboard's height, each in percent of the screen.
void ChangeNickName::moveKeyBoardUp() {
    auto& panel = gameObject().transform();
    const engine::Vector2 screen = engine::World::Current().ScreenSize();
    float target = 0;
    if (engine::Keyboard::visible() && screen.y > 0 && nickNameField) {
        // Back to zero before measuring: WorldRect would otherwise include the last frame's lift,
        // and the panel would swing between two heights.
        panel.SetAnchoredPosition({panel.anchoredPosition().x, 0});
        const engine::Rect field = nickNameField->gameObject().transform().WorldRect();
        const float keyboard = engine::Keyboard::area().height / screen.y * 100;
        const float below = field.y / screen.y * 100;
        // On a 2000-high screen, an 800-high keyboard is 40 percent and a field at y 500 is 25, so
        // a 2000-high panel rises 15 * 20 = 300.
        if (keyboard > below) target = (keyboard - below) * (panel.size().y / 100);
    }
    _lift = target;
    panel.SetAnchoredPosition({panel.anchoredPosition().x, target});
}

void ChangeNickName::SaveButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // A missing field takes this way too and ends in CallAPI, which returns without sending.
    if (!nickNameField || !nickNameField->text().empty()) return CallAPI();
    if (warningText) {
        warningText->SetText("Nick name should not be empty");
        warningText->gameObject().SetActive(true);
    }
    if (outline) outline->SetActive(true);
}

void ChangeNickName::CallAPI() {
    APIHandler* api = GameServices::Current().api();
    if (!api || !nickNameField || _sending) return;
    _sending = true;
    const std::string nick = nickNameField->text();
    // The Ref drops a reply that comes after the panel is gone, and the captured nick stores what
    // was sent, not what was typed since.
    api->UpdateNickName(true, nick, [self = engine::Ref(this), nick](bool ok) {
        if (self) self->OnSaved(ok, nick);
    });
}

void ChangeNickName::OnSaved(bool ok, const std::string& nick) {
    _sending = false;
    if (!ok) return;  // the request showed the server's message; the panel keeps the name
    if (UserDetailsResponseModel* user = GameServices::Current().user()) {
        user->nick_name = nick;
        user->restricted = 0;
    }
    if (auto* home = engine::GameObject::FindObjectOfType<HomeView>()) home->SetNameText(nick);
    engine::Destroy(gameObject());
}

}  // namespace game
