/*
 * Handles log-in, sign-up, passwords and the user's own record, all kept in the JSON state.
 * Accounts are stored under keys that begin with the way of logging in, and a log-in maps a new
 * token to such a key in "sessions"; passwords are stored apart, by e-mail address. Signing up
 * stores a password and may turn a guest's account into the e-mail one, but gives no token, so a
 * log-in has to follow. The user calls start from AccountOf and edit the stored account in place,
 * replying with a copy where a record is returned.
 */
#include "devserver/accounts/AccountEndpoints.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/accounts/ChatCredentials.h"
#include "devserver/DevServer.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/JsonFile.h"
#include "devserver/http/RequestChecks.h"
#include "devserver/http/WallClock.h"
#include "devserver/market/MarketEndpoints.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace devserver {

namespace {

using nlohmann::ordered_json;

// -- Accounts: log-in issues a token; the user calls find their account by its bearer token.

DevReply AccountEnvelope(const std::string& message, const ordered_json& data = nullptr) {
    return Envelope(message).DataIfAny(data).Milliseconds();
}

DevReply SessionExpired() { return DevReply::Error(401, "Your session has expired. Please log in again."); }

// Empty for anything but a JSON object, so callers can read keys without checking the type again.
std::optional<ordered_json> JsonBody(const DevRequest& request) {
    auto body = BoundedBody(request.body);
    if (!body.is_object()) return std::nullopt;
    return body;
}

// The type is GUEST or USER and decides later whether a sign-up bonus is still due. The e-mail
// address starts empty, and log-in or sign-up fills it in.
ordered_json NewUser(int number, const std::string& type, const std::string& source) {
    const std::string id = "dev-user-" + std::to_string(number);
    return {{"user_id", id},          {"nick_name", ""},     {"profile_picture", ""}, {"_id", id},
            {"first_name", ""},       {"last_name", ""},     {"email_id", ""},        {"type", type},
            {"fav_team", ""},         {"team_id", ""},       {"source", source},
            {"score", {{"level", 1}, {"xp_points", 0}, {"coins", 500}, {"cards", 0}, {"packs", 0}, {"box", 0},
                       {"trades", 0}}},
            {"on_boarding_v2", 0},    {"on_boarding_step_count_v2", 0}};
}

// Finds or makes the account under key and issues a new token for it.
DevReply IssueToken(ordered_json& state, const std::string& key, const std::string& type, const std::string& source) {
    // The counters below are read with get<int>, which throws on a missing value, so the state's
    // keys have to be in place by then.
    AccountKeys(state);
    ordered_json& accounts = state["accounts"];
    // Type and source count for a new account alone; an existing one keeps its own.
    if (!accounts.contains(key)) {
        const int number = state["users"].get<int>() + 1;
        state["users"] = number;
        accounts[key] = NewUser(number, type, source);
    }
    // Counts tokens over all accounts: if two were issued so far, this log-in gets dev-token-3 and
    // dev-refresh-3. Earlier tokens of the same account keep their session entries.
    const int issued = state["issued"].get<int>() + 1;
    state["issued"] = issued;
    const std::string token = "dev-token-" + std::to_string(issued);
    state["sessions"][token] = key;
    return AccountEnvelope("Login successful", {{"token", token}, {"refreshToken", "dev-refresh-" + std::to_string(issued)}});
}

DevReply Login(const DevRequest& request, ordered_json& state) {
    AccountKeys(state);
    auto body = JsonBody(request);
    if (!body) return DevReply::Error(400, "Invalid request");
    const std::string kind = TextAt(*body, "loginType");
    if (kind == "guest") {
        const std::string guestId = TextAt(*body, "guestId");
        if (guestId.empty()) return DevReply::Error(400, "A guest id is required");
        // The prefixes guest, email and social keep equal ids from different kinds of log-in on
        // separate accounts.
        return IssueToken(state, "guest:" + guestId, "GUEST", "Guest");
    }
    if (kind == "byUserName") {
        const std::string email = TextAt(*body, "username");
        const ordered_json& passwords = state["passwords"];
        // The contains check must precede the lookup, since operator[] on a const object needs the
        // key to exist. An unknown address and a wrong password get the same message.
        if (email.empty() || !passwords.contains(email) || passwords[email] != TextAt(*body, "password")) {
            return DevReply::Error(400, "Invalid email or password");
        }
        DevReply reply = IssueToken(state, "email:" + email, "USER", "Email");
        // NewUser leaves the address empty, and UpdatePassword finds the password by it, so it is
        // filled in once the account exists.
        state["accounts"]["email:" + email]["email_id"] = email;
        return reply;
    }
    if (kind == "byUserId") {
        const std::string id = TextAt(*body, "socialNetworkId");
        if (id.empty()) return DevReply::Error(400, "A social network id is required");
        return IssueToken(state, "social:" + TextAt(*body, "oAuthProvider") + ":" + id, "USER", "Social");
    }
    return DevReply::Error(400, "Unknown login type");
}

// The sign-up bonus a guest is offered (the record's "reg_coins"), credited when it signs up.
constexpr int SIGN_UP_BONUS = 100;

// A guest's account becomes a user's, with the sign-up bonus it was promised; once, as only a
// guest's account is changed.
void MakeUser(ordered_json& account) {
    if (account.value("type", "") != "GUEST") return;
    account["type"] = "USER";
    if (!account["score"].is_object()) account["score"] = ordered_json::object();
    ordered_json& coins = account["score"]["coins"];
    // A guest with the initial 500 coins ends up with 600. A missing or non-integer balance counts
    // as 0 and gives 100.
    coins = (coins.is_number_integer() ? coins.get<int>() : 0) + SIGN_UP_BONUS;
}

// A guest who signs up keeps what the guest had: the guest's account becomes the e-mail one.
void AdoptGuest(ordered_json& state, const std::string& guestId, const std::string& email) {
    ordered_json& accounts = state["accounts"];
    const std::string guestKey = "guest:" + guestId;
    const std::string emailKey = "email:" + email;
    // Does nothing without a known guest, or when the address already has an account, which would
    // otherwise be overwritten. Log-in then finds or makes the e-mail account as usual.
    if (guestId.empty() || !accounts.contains(guestKey) || accounts.contains(emailKey)) return;
    ordered_json account = std::move(accounts[guestKey]);
    // The guest key goes away, so tokens issued to the guest point at a key without an account,
    // and a later log-in with the same guest id starts a new one.
    accounts.erase(guestKey);
    MakeUser(account);
    account["source"] = "Email";
    account["email_id"] = email;
    accounts[emailKey] = std::move(account);
}

DevReply Register(const DevRequest& request, ordered_json& state) {
    AccountKeys(state);
    auto body = JsonBody(request);
    if (!body) return DevReply::Error(400, "Invalid request");
    const std::string email = TextAt(*body, "email");
    if (email.find('@') == std::string::npos || TextAt(*body, "password").empty()) {
        return DevReply::Error(400, "Please enter a valid email and password");
    }
    // All refusals come before the first write, so a failed sign-up changes neither passwords nor
    // accounts.
    if (state["passwords"].contains(email)) return DevReply::Error(409, "This email is already registered");
    state["passwords"][email] = TextAt(*body, "password");
    AdoptGuest(state, TextAt(*body, "guestId"), email);
    return AccountEnvelope("Registration successful. Please log in.", "registered");
}

DevReply ForgotPassword(const DevRequest& request, ordered_json&) {
    const std::string email = request.QueryValue("q").value_or("");
    if (email.find('@') == std::string::npos) return DevReply::Error(400, "Please enter a valid email");
    return AccountEnvelope("A link to reset your password has been sent to " + email, "");
}

DevReply UpdatePassword(const DevRequest& request, ordered_json& state) {
    ordered_json* account = AccountOf(request, state);
    if (!account) return SessionExpired();
    auto body = JsonBody(request);
    if (!body || TextAt(*body, "newPassword").empty()) return DevReply::Error(400, "Please enter a new password");
    const std::string email = (*account)["email_id"].get<std::string>();
    ordered_json& passwords = state["passwords"];
    // A guest whose address is still empty is refused here, because Register stores no password
    // without an "@" in its address.
    if (!passwords.contains(email) || passwords[email] != TextAt(*body, "oldPassword")) {
        return DevReply::Error(400, "The old password is not correct");
    }
    passwords[email] = TextAt(*body, "newPassword");
    return AccountEnvelope("Your password has been changed", "");
}

// The own record, with the user's chat broker password, which no other user's record carries, and
// their auction fees.
ordered_json OwnRecord(ordered_json& account, ordered_json& state, const DevServerOptions& options) {
    AddAuctionBaseData(account);
    // The copy is taken after the auction data is added and before the chat password is, so the
    // password goes out in the reply without being stored on the account.
    ordered_json user = account;
    const std::string chatPassword = ChatPasswordFor(options, state, TextAt(user, "user_id"));
    if (!chatPassword.empty()) user["chat_password"] = chatPassword;
    return user;
}

DevReply GetUser(const DevRequest& request, ordered_json& state, const DevServerOptions& options) {
    ordered_json* account = AccountOf(request, state);
    if (!account) return SessionExpired();
    ordered_json user = OwnRecord(*account, state, options);
    // The offered bonus is put on the reply alone; the coins are credited in MakeUser.
    if (request.QueryValue("reg_coins") == "1" && user["type"] == "GUEST") user["reg_coins"] = SIGN_UP_BONUS;
    return AccountEnvelope("OK", user);
}

// The "attributes" part of a multipart form, as text.
std::optional<std::string> FormPart(const DevRequest& request, const std::string& name) {
    const std::string marker = "Content-Disposition: form-data; name=\"" + name + "\"\r\n\r\n";
    const auto start = request.body.find(marker);
    if (start == std::string::npos) return std::nullopt;
    const auto from = start + marker.size();
    const auto end = request.body.find("\r\n--", from);
    if (end == std::string::npos) return std::nullopt;
    return request.body.substr(from, end - from);
}

// Keys the user-details form may change, with whether the record keeps them as numbers.
constexpr std::pair<const char*, bool> USER_KEYS[] = {
    {"nick_name", false}, {"first_name", false},     {"last_name", false},
    {"email_id", false},  {"profile_picture", false}, {"fav_team", false},
    {"team_id", false},   {"source", false},          {"device_token", false},
    {"referral_user", false}, {"kcolco6", false},     {"on_boarding_v2", true},
    {"on_boarding_step_count_v2", true},
};

// Whether an account other than account already has this non-empty nick name.
bool NickNameTaken(const ordered_json& state, const ordered_json* account, const ordered_json& nickName) {
    if (!nickName.is_string() || nickName.get_ref<const std::string&>().empty()) return false;
    for (const auto& other : state.at("accounts")) {
        if (&other != account && other.value("nick_name", ordered_json()) == nickName) return true;
    }
    return false;
}

DevReply UpdateUser(const DevRequest& request, ordered_json& state, const DevServerOptions& options) {
    ordered_json* account = AccountOf(request, state);
    if (!account) return SessionExpired();
    auto part = FormPart(request, "attributes");
    auto attributes = part ? BoundedBody(*part) : ordered_json();
    if (!attributes.is_object()) return DevReply::Error(400, "The form needs an \"attributes\" object");
    // Checked before the loop writes anything, so a refused name leaves the whole account as it
    // was.
    if (auto nick = attributes.find("nick_name"); nick != attributes.end() && NickNameTaken(state, account, *nick)) {
        return DevReply::Error(409, "This nick name is taken");
    }
    // Keys outside the table are ignored, so a form cannot set fields such as user_id or type.
    // Form values may arrive as text, so for the numeric keys "2" is stored as 2, and text that is
    // no number as 0.
    for (const auto& [key, numeric] : USER_KEYS) {
        auto it = attributes.find(key);
        if (it == attributes.end()) continue;
        if (numeric && it->is_string()) {
            (*account)[key] = std::atoi(it->get<std::string>().c_str());
        } else {
            (*account)[key] = *it;
        }
    }
    // Of a submitted score just the coins are taken, and only as a number; level and the other
    // counts stay as stored. This precedes MakeUser, so a guest posting 700 coins with an e-mail
    // address ends up with 800.
    if (auto score = attributes.find("score"); score != attributes.end() && score->is_object()) {
        if (score->contains("coins") && (*score)["coins"].is_number()) (*account)["score"]["coins"] = (*score)["coins"];
    }
    // A guest saving its team stays a guest; the new-details form registers an account with an e-mail.
    if (request.method == "POST" && !account->value("email_id", std::string()).empty()) MakeUser(*account);
    return AccountEnvelope("Your details have been saved", OwnRecord(*account, state, options));
}

DevReply UpdateNickName(const DevRequest& request, ordered_json& state) {
    ordered_json* account = AccountOf(request, state);
    if (!account) return SessionExpired();
    auto body = JsonBody(request);
    // A missing body or missing attributes leads to an empty name, so both end in the same refusal
    // below.
    const ordered_json attributes = body ? body->value("attributes", ordered_json::object()) : ordered_json();
    const std::string nickName = attributes.is_object() ? TextAt(attributes, "nick_name") : std::string();
    if (nickName.empty()) return DevReply::Error(400, "Please enter a nick name");
    (*account)["nick_name"] = nickName;
    return AccountEnvelope("Your nick name has been changed");
}

DevReply TimeStamp(const DevRequest&, ordered_json&) {
    return Envelope().Milliseconds();
}

}  // namespace

void InstallAccountEndpoints(DevServer& server) {
    server.Handle("POST", "/auth/login", Login);
    server.Handle("POST", "/auth/register", Register);
    server.Handle("GET", "/auth/forgot-pwd", ForgotPassword);
    server.Handle("POST", "/auth/updatePassword", UpdatePassword);
    // Handlers receive just the request and the state, so the lambda brings in the options,
    // reading them anew on each request. It holds server by reference, which therefore has to
    // outlive it.
    server.Handle("GET", "/user-service/v4/user", [&server](const DevRequest& request, ordered_json& state) {
        return GetUser(request, state, server.options());
    });
    // POST and PUT share this handler; UpdateUser looks at the method to decide whether a guest
    // becomes a user.
    const auto updateUser = [&server](const DevRequest& request, ordered_json& state) {
        return UpdateUser(request, state, server.options());
    };
    server.Handle("POST", "/user-service/v5/user", updateUser);
    server.Handle("PUT", "/user-service/v5/user", updateUser);
    server.Handle("PUT", "/user-service/v4/updateUser", UpdateNickName);
    server.Handle("GET", "/time-stamp", TimeStamp);
}

}  // namespace devserver
