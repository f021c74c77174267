#pragma once

#include "src/ui/Theme.h"

#include <string>

namespace engine {
class Button;
class Image;
class InputField;
class Slider;
class Text;
}  // namespace engine

// Ready looks for the usual parts of a screen, on the theme: what a template calls on the
// pieces TemplateBuilder makes, so that screens look alike.
namespace game::style {

// A raised panel: Surface, large corners, a soft shadow below.
void Panel(engine::Image& image);
// A pill for counters and chips (the coins pill): SurfaceRaised with a Line stroke.
void Pill(engine::Image& image);
// The one main action of a panel: a Primary pill with a gradient and an OnPrimary label.
void PrimaryButton(engine::Button& button);
// Any other action: a Secondary pill with a white label.
void SecondaryButton(engine::Button& button);
// A round button showing an icon glyph (see Icons.h) in its label; no text beside it.
void IconButton(engine::Button& button, const std::string& glyph, engine::Color background = Theme::SurfaceRaised);
// A text in a role's face, size and colour (Theme::Apply), centred.
void Label(engine::Text& text, FontRole role);
// The filled part of a progress bar: the theme's gradient, deep at the start to bright where
// the progress has reached.
void ProgressFill(engine::Image& image);
// A progress bar whose colour comes from elsewhere (the server's level colour): that colour
// shaded from dim at the start to full where the progress has reached.
void TintedProgressFill(engine::Image& image);
// A slider that only shows progress: a dark pill track, the ProgressFill, no handle.
void ProgressSlider(engine::Slider& slider);
// A text field: a SurfaceRaised box with a Line stroke, the typed text in the body face and
// the hint muted.
void InputField(engine::InputField& field);

}  // namespace game::style
