#pragma once

namespace game {

// Card hunter's templates.
void RegisterCardHunterContent();

}  // namespace game
