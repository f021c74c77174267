#pragma once

#include "devserver/http/DevRequest.h"

#include <nlohmann/json.hpp>

namespace devserver {

// The album groups each account has unlocked, kept in the state so that a group unlocked once
// stays unlocked on the next visit.
void UnlockGroups(const DevRequest& request, nlohmann::ordered_json& state);
// The catalogue's groups as the request's account sees them: its unlocked groups are open.
nlohmann::ordered_json WithUnlocks(nlohmann::ordered_json groups, const DevRequest& request, nlohmann::ordered_json& state);

}  // namespace devserver
