#pragma once

#include "src/ui/KeyedPooler.h"

namespace game {

// Instances keyed by an int, such as a table's row index.
class IntKeyedPooler : public KeyedPooler<int> {};

}  // namespace game
