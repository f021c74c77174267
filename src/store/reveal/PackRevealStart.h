#pragma once

#include "src/model/Card.h"
#include "src/model/PackDetail.h"

#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace game {

// The reveal of freshly opened packs, as the pack cell and the VIP item start it: the pack's
// two pictures fetched anew into "/PackImages" (the cards' thumbnails in the background), then
// the reveal under the scene's top canvas with the pack's VIP seconds. started runs once the
// reveal is up; when owner has gone meanwhile nothing starts and the spinner comes down.
void StartPackReveal(engine::Object& owner, std::vector<Card> cards, const PackDetail& pack, int expireSeconds,
                     std::function<void()> started);

}  // namespace game
