#pragma once

namespace game {

// Card hunter's templates, and the album's cards panel offered to it.
void RegisterCardHunterContent();

}  // namespace game
