#pragma once

#include "src/core/seams/CardCopyList.h"
#include "src/model/Card.h"

#include <functional>

namespace game::compose {

// Opens the "DUPLICATE CARDS" list of a row of copies, those isChosen names marked picked
// under module; false for a single card or when the world offers no list.
bool OpenCopies(const Card& row, int module, const std::function<bool(const Card&)>& isChosen, CardCopyList::Picker picker);

}  // namespace game::compose
