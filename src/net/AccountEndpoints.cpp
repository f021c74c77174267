/*
 * Builds and sends the account calls: log-in, registration, passwords, user details, teams,
 * avatars, log-out and support tickets. A method writes its body or URL, lets GetHeaders work over
 * the matching text, and hands both to Transport() with a closure for the reply. Apart from the
 * ticket call, which judges its reply itself, the closures pass the text to HandleReply with a
 * response model, options, and one handler each for success and failure. The log-in token lives
 * both in authToken and in a file, and WriteToken and ForgetToken change the two together.
 */
#include "src/net/APIHandler.h"

#include "src/base/AppConfig.h"
#include "src/base/FileEncryptor.h"
#include "src/base/JsonRecord.h"
#include "src/net/OsVersion.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"
#include "engine/device/DeviceInfo.h"
#include "engine/formats/PercentEncoding.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <utility>

namespace game {

namespace {

// Callers get a usable reference even when AppConfig::Instance() is null: they then read the
// defaults of an empty config. It is static so that the reference outlives the call.
const AppConfig& Config() {
    static const AppConfig none;
    const AppConfig* config = AppConfig::Instance();
    return config ? *config : none;
}

// A form value as a browser would send it: percent-encoded, a blank as "+".
std::string FormEscape(const std::string& text) {
    std::string encoded = engine::PercentEncode(text);
    std::string out;
    out.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        // Near the end of the text compare looks at fewer than three characters and simply does
        // not match, so no bounds check is needed. For "a%20b" the match at i = 1 writes "+", i
        // moves to 3, and the loop's own step lands on "b", giving "a+b".
        if (encoded.compare(i, 3, "%20") == 0) {
            out += '+';
            i += 2;
        } else {
            out += encoded[i];
        }
    }
    return out;
}

// The ticket's message is HTML: what the user typed must stay text in it.
std::string HtmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so the ampersands written here are not escaped a second time: "<b"
    // becomes "&lt;b", not "&amp;lt;b".
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// No indentation and keys in insertion order, so the same object gives the same text each time.
// Bytes that are not valid UTF-8, which typed text may hold, are replaced instead of making dump
// throw.
std::string CompactJson(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// A ticket counts as sent only when the reply's status is 200; otherwise its message, if any.
bool TicketAccepted(const std::string& text, std::string& message) {
    // With exceptions off, text that is no JSON parses to a discarded value. That is no object, so
    // an empty reply or an HTML error page ends as false with message untouched.
    const auto reply = nlohmann::json::parse(text, nullptr, false);
    if (!reply.is_object()) return false;
    const auto status = reply.find("status");
    const auto note = reply.find("message");
    if (note != reply.end() && note->is_string()) message = note->get<std::string>();
    // The status must be an integer in the JSON itself: "200" in quotes or a missing field counts
    // as refused. The type test has to come before get<int>, which throws on a string.
    return status != reply.end() && status->is_number_integer() && status->get<int>() == 200;
}

}  // namespace

// Sets the token in memory and stores the whole model, not just the token string, on disk.
// FileEncryptor gets the plain path; ForgetToken has to map that same path through EncryptedPath
// to find the file.
void APIHandler::WriteToken(const TokenModel& tokenModel) {
    authToken = tokenModel.token;
    FileEncryptor::Write(Config().TokenPath(), ToJsonText(tokenModel));
}

void APIHandler::ForgetToken() {
    authToken.clear();
    // The error_code overload keeps remove from throwing, so forgetting a token that was never
    // saved does no harm.
    std::error_code ignored;
    std::filesystem::remove(FileEncryptor::EncryptedPath(Config().TokenPath()), ignored);
}

void APIHandler::UserLogin(const LoginModel& loginModel, LoginCallback callback) {
    UserLogin(loginModel, false, std::move(callback));
}

void APIHandler::UserLogin(const LoginModel& loginModel, bool isAsync, LoginCallback callback) {
    // Calling an empty std::function throws, so a missing callback becomes a lambda that takes any
    // arguments and does nothing. The reply closures can then call it without a check; the other
    // calls below do the same.
    if (!callback) callback = [](auto&&...) {};
    // The variant's current alternative picks the ToJsonText overload, so guest, e-mail and social
    // log-ins share this path. The text is kept in a variable because the request and GetHeaders
    // must see the same bytes.
    const std::string body = std::visit([](const auto& model) { return ToJsonText(model); }, loginModel);
    Transport().Post(
        Config().remoteConfigURLForLogin + "/login", body, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Login, body), isAsync,
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            // HandleReply needs a live handler to work on. When the reference has become empty,
            // the caller still gets its one answer, as a failure.
            if (!self) return callback(false, std::nullopt);
            HandleReply<LogInResponseModel>(*self, 
                std::move(text), {.emptyIsTimeout = false, .setsClock = false},
                [callback](LogInResponseModel& reply) { callback(true, std::move(reply.data)); },
                [callback](bool, const LogInResponseModel&) { callback(false, std::nullopt); });
        });
}

void APIHandler::RegisterUser(const RegisterModel& model, bool isAsync, BoolCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    const std::string body = ToJsonText(model);
    Transport().Post(
        Config().remoteConfigURLForLogin + "/register", body, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Login, body),
        isAsync, [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false);
            HandleReply<RegisterResponseModel>(*self, 
                std::move(text), {.emptyIsTimeout = false, .setsClock = false},
                [self, callback](RegisterResponseModel& reply) {
                    // The alert with the server's message is raised before the callback runs, so a
                    // screen reacting to true finds it already created. A failure only reaches the
                    // callback from here.
                    self->CreateAlert("Success", reply.message, reply.status, std::nullopt);
                    callback(true);
                },
                [callback](bool, const RegisterResponseModel&) { callback(false); });
        });
}

void APIHandler::ForgotPassword(const std::string& email, BoolCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    // The address lands in a query string, where a bare "&" or "+" would change its meaning, so it
    // is percent-encoded. A GET has no body, hence the empty text given to GetHeaders.
    const std::string url = Config().remoteConfigURLForLogin + "/forgot-pwd?q=" + engine::PercentEncode(email);
    Transport().Get(
        url, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Login, ""),
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false);
            HandleReply<ForgotPasswordResponseModel>(*self, 
                std::move(text), {.emptyIsTimeout = false, .setsClock = false},
                [self, callback](ForgotPasswordResponseModel& reply) {
                    self->CreateAlert("Success", reply.message, reply.status, std::nullopt);
                    callback(true);
                },
                [callback](bool, const ForgotPasswordResponseModel&) { callback(false); });
        });
}

// Unlike the other yes-or-no calls, this one hands the server's message to the caller on success
// and on failure. The text is empty when the handler is gone. It reads the reply with the
// registration model, whose envelope it shares.
void APIHandler::UpdatePassword(const UpdatePasswordModel& model, TextCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    const std::string body = ToJsonText(model);
    Transport().Post(
        Config().remoteConfigURLForLogin + "/updatePassword", body, JSON_CONTENT_TYPE,
        GetHeaders(EHeaderType::Generic, body), false,
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, {});
            HandleReply<RegisterResponseModel>(*self, 
                std::move(text), {.emptyIsTimeout = false, .setsClock = false},
                [self, callback](RegisterResponseModel& reply) {
                    self->CreateAlert("Success", reply.message, reply.status, std::nullopt);
                    callback(true, reply.message);
                },
                [callback](bool, const RegisterResponseModel& reply) { callback(false, reply.message); });
        });
}

void APIHandler::GetUserDetails(bool isRegCoinsNeed, UserDetailsCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    std::string url = Config().remoteConfigURLForUser + "/v4/user";
    if (isRegCoinsNeed) url += "?reg_coins=1";
    Transport().Get(
        url, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            // The third argument is the timeout flag. A vanished handler is reported as a timeout,
            // while a failed reply passes on the flag that HandleReply gives.
            if (!self) return callback(false, std::nullopt, true);
            HandleReply<UserResponseModel>(*self, 
                std::move(text), {.mainThreadHop = true},
                [callback](UserResponseModel& reply) { callback(true, std::move(reply.data), false); },
                [callback](bool isTimeout, const UserResponseModel&) { callback(false, std::nullopt, isTimeout); });
        });
}

// Answers callback with whether the reply was a success.
APIHandlerNativeAndroid::ResponseData APIHandler::BoolReply(ReplyOptions options, BoolCallback callback) {
    // The closure owns its copies of options and callback, since it runs after this method has
    // returned. It suits calls whose reply data nobody reads: only the BaseResponse envelope is
    // parsed.
    return [self = engine::Ref<APIHandler>(this), options, callback = std::move(callback)](std::string text) {
        if (!self) return callback(false);
        HandleReply<BaseResponse>(*self, std::move(text), options, [callback](BaseResponse&) { callback(true); },
                                        [callback](bool, const BaseResponse&) { callback(false); });
    };
}

// The headers are computed from SignedFormText(userData) alone. The file's bytes, type and form
// key go to the transport but take no part in the headers, so a changed field needs new headers
// and a changed file does not.
void APIHandler::AddUserDetails(const FormFields& userData, const engine::Bytes& fileToUpload,
                                const std::string& fileMimeType, const std::string& fileFormKey, bool isAsync,
                                BoolCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    Transport().MultipartPost(
        Config().remoteConfigURLForUser + "/v5/user", userData, fileToUpload, fileMimeType, fileFormKey,
        GetHeaders(EHeaderType::Generic, SignedFormText(userData)), isAsync,
        BoolReply(ReplyOptions{.mainThreadHop = true}, std::move(callback)));
}

// Differs from AddUserDetails only in the verb: PUT instead of POST on the same address, with the
// same headers and reply handling.
void APIHandler::UpdateUserDetails(const FormFields& userData, const engine::Bytes& fileToUpload,
                                   const std::string& fileMimeType, const std::string& fileFormKey, bool isAsync,
                                   BoolCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    Transport().MultipartPut(
        Config().remoteConfigURLForUser + "/v5/user", userData, fileToUpload, fileMimeType, fileFormKey,
        GetHeaders(EHeaderType::Generic, SignedFormText(userData)), isAsync,
        BoolReply(ReplyOptions{.mainThreadHop = true}, std::move(callback)));
}

void APIHandler::UpdateNickName(bool isAsync, const std::string& nickName, BoolCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    // The name is nested to match the shape the endpoint is sent: the nickname "Ann" gives
    // {"attributes":{"nick_name":"Ann"}}.
    NickNameObject model;
    model.attributes.nick_name = nickName;
    const std::string body = ToJsonText(model);
    Transport().Put(
        Config().remoteConfigURLForUser + "/v4/updateUser", body, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, body),
        isAsync, BoolReply({}, std::move(callback)));
}

// The one call here that sends no headers from GetHeaders at all, so neither the token nor the
// body text plays a part in it.
void APIHandler::GetTeamsList(TeamsCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    Transport().Get(
        Config().remoteConfigURLForTeamsList + "/teams", JSON_CONTENT_TYPE, std::nullopt,
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, std::nullopt);
            HandleReply<TeamsZipResponseModel>(*self, 
                std::move(text), {}, [callback](TeamsZipResponseModel& reply) { callback(true, std::move(reply.data)); },
                [callback](bool, const TeamsZipResponseModel&) { callback(false, std::nullopt); });
        });
}

void APIHandler::GetProfilePics(AvatarsCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    // The configured address is used whole, with no path appended, as in the log-out and ticket
    // calls. A failure answers with an empty list, so the flag is what tells it from a success
    // without avatars.
    Transport().Get(
        Config().remoteConfigURLForAvatarPics, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, {});
            HandleReply<AvatarResponseModel>(*self, 
                std::move(text), {.clockFromEveryReply = true, .updateLinkOn426 = false},
                [callback](AvatarResponseModel& reply) { callback(true, std::move(reply.data)); },
                [callback](bool, const AvatarResponseModel&) { callback(false, {}); });
        });
}

// Tells the server about the log-out with an empty body, and GetHeaders gets the same empty text.
// The method itself leaves the token alone; dropping it from memory and disk is ForgetToken's
// work.
void APIHandler::UpdateLogOutDetails(bool isAsync, BoolCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    Transport().Post(
        Config().remoteConfigURLForLogOut, "", JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""), isAsync,
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false);
            HandleReply<LogOutResponseModel>(*self, 
                std::move(text), {.clockFromEveryReply = true, .updateLinkOn426 = false},
                [callback](LogOutResponseModel&) { callback(true); },
                [callback](bool, const LogOutResponseModel&) { callback(false); });
        });
}

void APIHandler::UpdateContactTokenDetails(bool isAsync, const std::string& userId, const std::string& userName,
                                           const std::string& nickname, int level, const std::string& emailId,
                                           const std::string& issueType, const std::string& number,
                                           const std::string& description, BoolCallback callback) {
    if (!callback) callback = [](auto&&...) {};
    const std::string appVersion = engine::DeviceInfo::AppVersion();
    const std::string deviceOs = OsVersionText();
    // Form-escaped once here, so the ticket field and the message line carry the same encoded
    // text: a model "Pixel 7" appears as "Pixel+7" in both.
    const std::string deviceType = FormEscape(engine::DeviceInfo::DeviceModel());
    const std::string levelText = std::to_string(level);
    std::string message;
    // The table points at the strings instead of copying them. Each one is a parameter or a named
    // local that outlives the loop, which is why the level is first put into levelText.
    const std::pair<const char*, const std::string*> lines[] = {
        {"userid", &userId},         {"name", &userName},       {"email", &emailId},
        {"phone", &number},          {"nickname", &nickname},   {"level", &levelText},
        {"app_version", &appVersion}, {"device_os", &deviceOs}, {"device_type", &deviceType},
    };
    // Each pair becomes one line, such as "level: 12<br/>". Only the values are escaped, as the
    // keys are fixed words and the break must stay markup.
    for (const auto& [key, value] : lines) message += std::string(key) + ": " + HtmlEscape(*value) + "<br/>";
    message += "<br/>" + HtmlEscape(description);

    // These fields carry the raw values, since JSON does its own quoting; only "message" holds the
    // HTML-escaped copy. Key order is part of the signed text, so the entries should keep their
    // order.
    nlohmann::ordered_json ticket = {
        {"userid", userId},       {"name", userName},       {"email", emailId},       {"topicId", issueType},
        {"level", levelText},     {"phone", number},        {"nickname", nickname},   {"app_version", appVersion},
        {"device_os", deviceOs}, {"device_type", deviceType}, {"message", message},
    };
    const std::string body = CompactJson(ticket);
    // The server checks the signature over the wrapped ticket, while the bare one is sent.
    const std::string signedText = CompactJson(nlohmann::ordered_json{{"attributes", ticket}});
    // Body and signed text come from the same ticket object, so a field added to it reaches both.
    // For a ticket {"level":"3"} the headers cover {"attributes":{"level":"3"}}.
    Transport().Post(Config().remoteTicketURL, body, JSON_CONTENT_TYPE,
                           GetHeaders(EHeaderType::Generic, signedText), isAsync,
                           [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
                               std::string message;
                               // Judged before self is looked at, so an accepted ticket is
                               // reported as true even when the handler is gone.
                               if (TicketAccepted(text, message)) return callback(true);
                               // Only the alert needs the handler. TicketAccepted returns no
                               // status number, so 0 is passed, and the message is empty when the
                               // reply held none.
                               if (self) self->CreateAlert("Warning", message, 0, std::nullopt);
                               callback(false);
                           });
}

}  // namespace game
