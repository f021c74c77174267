#pragma once

#include "devserver/http/BodyAttributes.h"
#include "devserver/http/DevReply.h"
#include "devserver/http/DevRequest.h"
#include "devserver/http/WallClock.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace devserver::market {

using nlohmann::ordered_json;

constexpr int SAMPLE_COUNT = 300;

// The success envelope, with the server time in seconds and this server's address in URLs.
DevReply Success(const DevRequest& request, const ordered_json& data, const std::string& message = "OK");
// The signed-in user and their id, once seed has made their sample data.
struct Session {
    ordered_json* viewer = nullptr;
    std::string me;
};
std::optional<Session> SignedIn(const DevRequest& request, ordered_json& state,
                                void (*seed)(ordered_json& state, ordered_json& viewer));
DevReply NoSession();
DevReply Refusal(const std::string& message);
// Sample card n of the catalogue as a copy with its own card_id.
ordered_json SampleCard(int n, const std::string& copyId);
// The catalogue design a sent id names (a copy "m<n>-copy<k>" or a design "m<n>") as a copy
// with card_id copyId; an unknown id gets sample card n.
ordered_json CardOf(const std::string& id, int n, const std::string& copyId);
// Another user of the sample world.
ordered_json SampleUser(int n);
// The query value as a number, else fallback.
std::int64_t QueryNumber(const DevRequest& request, const std::string& name, std::int64_t fallback);

}  // namespace devserver::market
