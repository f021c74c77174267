#pragma once

#include "devserver/DevServer.h"

#include <nlohmann/json.hpp>

#include <string>

namespace testing_support {

// A guest's login token from the devserver, asked of it directly (the request is not kept in its
// log); empty when the log-in fails.
inline std::string SignInGuest(devserver::DevServer& server, const std::string& guestId) {
    devserver::DevRequest request;
    request.method = "POST";
    request.path = "/auth/login";
    request.body = nlohmann::ordered_json{{"loginType", "guest"}, {"guestId", guestId}}.dump();
    const devserver::DevReply reply = server.Answer(request);
    server.ClearRequests();
    const auto body = nlohmann::ordered_json::parse(reply.body, nullptr, false);
    return body.is_object() && body.contains("data") && body["data"].is_object() ? body["data"].value("token", "") : "";
}

}  // namespace testing_support
