#pragma once

#include "engine/net/HttpTypes.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

// Request headers by name, sent in insertion order.
using HeaderDictionary = std::vector<engine::HttpHeader>;

// The text fields of a multipart form, by key, in insertion order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

}  // namespace game
