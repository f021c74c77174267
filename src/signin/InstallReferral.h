#pragma once

#include <optional>
#include <string>

namespace game {

// The referrer's customer id of the stored install-referral record, when there is one.
std::optional<std::string> ReferrerCustomerId();

}  // namespace game
