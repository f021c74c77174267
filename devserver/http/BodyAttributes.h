#pragma once

#include "devserver/http/DevRequest.h"

#include <nlohmann/json.hpp>

namespace devserver {

// The request body's "attributes" object; an empty object when it sends none.
nlohmann::ordered_json Attributes(const DevRequest& request);
// The same, but null when it sends none, for requests that cannot do without.
nlohmann::ordered_json AttributesOrNull(const DevRequest& request);

}  // namespace devserver
