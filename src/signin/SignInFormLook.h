#pragma once

#include "src/signin/login/LoginScreenField.h"

#include "engine/core/Math.h"
#include "engine/ui/InputField.h"

#include <string>

namespace engine {
struct Layout;
class Button;
class Image;
class TemplateBuilder;
class Text;
}  // namespace engine

// How the sign-in forms (log-in and sign-up) draw their parts, on the theme.
namespace game::signin_look {

// The screen behind a form: the theme's background, lighter at the top.
void Backdrop(engine::Image& image);
// A form's title, in the display face.
void Title(engine::Text& text);
// What went wrong with the form: a body text in the warning colour.
void Warning(engine::Text& text);
// A text field on a rounded raised panel, centred at the point, with the outline that marks it
// as wrong (hidden) a little larger behind it.
LoginScreenField Field(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                       const std::string& placeholder, engine::Vector2 at, engine::InputField::ContentType type);
// A secondary link: its label in the accent colour on no face.
void Link(engine::Button& button);
// The avatar button of the nick-name form: a framed picture with an edit mark in its corner.
void AvatarButton(engine::Button& button);
// The glow over the avatar button that asks for a picture (shown by the screen).
engine::GameObject& AvatarAttention(engine::TemplateBuilder& b, engine::Button& avatar);
// The social sign-in buttons, side by side and centred in their container, however many show.
struct SocialButtonRow {
    engine::GameObject* container = nullptr;
    engine::Button* facebook = nullptr;
    engine::Button* google = nullptr;
    engine::Button* apple = nullptr;
};
SocialButtonRow SocialButtons(engine::TemplateBuilder& b, engine::GameObject& parent, const engine::Layout& layout);
// The form's main action and its other ones.
void Actions(engine::Button& primary, std::initializer_list<engine::Button*> secondary);

}  // namespace game::signin_look
