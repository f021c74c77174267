#pragma once

#include "DevServerFixture.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace devserver::testing {

// A reply's status with its body read as JSON (null when it is none).
struct JsonReply {
    int status = 0;
    nlohmann::ordered_json body;
};

// The project's devserver spoken to by signed-in guests.
class SignedInTest : public ProjectDataTest {
protected:
    // A new guest's token.
    std::string SignIn(const std::string& guestId) const;
    // A call with the token as bearer (none when empty) and the body as JSON text.
    JsonReply Call(const std::string& method, const std::string& target, const std::string& token,
                   const std::string& body = "") const;
    JsonReply Call(const std::string& method, const std::string& target, const std::string& token,
                   const nlohmann::ordered_json& body) const;
    // The signed-in user's own record.
    nlohmann::ordered_json Me(const std::string& token) const;
    std::int64_t Coins(const std::string& token) const;
    // The user's coins set, as a test hook.
    void SetCoins(const std::string& token, std::int64_t coins);
    // The card ids of the user's collection.
    std::vector<std::string> CardIds(const std::string& token) const;
};

}  // namespace devserver::testing
