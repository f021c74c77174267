#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>

namespace devserver {

struct DevRequest;

// The shared state's account keys, made once ("accounts", "sessions" and "passwords", the
// counters "users" and "issued"), so that references into the state stay valid while a handler
// runs.
nlohmann::ordered_json& AccountKeys(nlohmann::ordered_json& state);

// The account of the request's bearer token inside the shared state, null when the token was
// never issued. The account keys are made first.
nlohmann::ordered_json* AccountOf(const DevRequest& request, nlohmann::ordered_json& state);
// The same, after making the top-level keys the handler writes that are missing or of another
// type: objects, and whole-number counters at 0.
nlohmann::ordered_json* AccountOf(const DevRequest& request, nlohmann::ordered_json& state,
                                  std::initializer_list<const char*> objects,
                                  std::initializer_list<const char*> counters);
// That account's coin counter (made 0 when it is missing or not a whole number), null without
// an account.
nlohmann::ordered_json* AccountCoins(const DevRequest& request, nlohmann::ordered_json& state);

}  // namespace devserver
