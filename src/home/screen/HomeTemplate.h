#pragma once

namespace game {

// The home screen over the plain one of the same resource name, and its tiles.
void RegisterHomeTemplates();
// The banner strip, its page and the level pop-up with its XP line.
void RegisterHomeWidgetTemplates();
// The onboarding tour over the home screen.
void RegisterOnBoardingTemplates();

}  // namespace game
