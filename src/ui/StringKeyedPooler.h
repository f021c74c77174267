#pragma once

#include "src/ui/KeyedPooler.h"

#include <string>

namespace game {

// Instances keyed by a name.
class StringKeyedPooler : public KeyedPooler<std::string> {};

}  // namespace game
