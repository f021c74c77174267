#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace devserver {

// The sample contests: five open ones (free, limited, paid, VIP, full), a live one and a
// completed one the user has joined, each joined one with a team of the user's.
nlohmann::ordered_json SampleContests();
nlohmann::ordered_json SampleContestTeams();

}  // namespace devserver
