#pragma once

namespace game {

// Card hunter's screen, its state views and its pop-ups; the screen over the plain one.
void RegisterCardHunterTemplates();

}  // namespace game
