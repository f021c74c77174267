/*
 * Reads a point's position from its raw coordinates and hides its map object, if it has one, when
 * time ends.
 */
#include "src/cardhunter/records/CardHunterRecords.h"

#include "engine/core/GameObject.h"

namespace game {

std::optional<std::pair<float, float>> Geometry::location() const {
    if (coordinates.size() < 2) return std::nullopt;
    return std::pair{static_cast<float>(coordinates[0]), static_cast<float>(coordinates[1])};
}

void CardHunterPoints::TimeEnded() const {
    if (obj) obj->SetActive(false);
}

}  // namespace game
