#pragma once

#include "src/minigames/mysterybox/MysteryRecords.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <vector>

namespace game {

// The board's yard markers, one per yard from the goal line (0) to the 50: a label on every
// fifth yard, a small dot on the others. The yards behind the ball stay marked.
class YardMarkers {
public:
    static constexpr int YARDS = 51;

    // Leaving yard `left` for `current`; left < 0 when there is no yard behind (a new game).
    void ChangeLevel(int left, int current);
    // The marker's height on the field, where the ball goes.
    float Y(int yard) const;
    // Marks the game's safe and jackpot yards, in the order of its levels, as far as the zone
    // markers go; the others hide.
    void SetSafeAndJackpotAreas(const std::vector<MysteryLevel>& levels);

    // Set by the template: dots for yards that are not a multiple of 5, labels for those that are.
    std::array<engine::Ref<engine::Image>, YARDS> dots;
    std::array<engine::Ref<engine::Text>, YARDS> labels;
    std::vector<engine::Ref<engine::GameObject>> safeZones;
    std::vector<engine::Ref<engine::GameObject>> jackpotZones;
};

}  // namespace game
