#pragma once

#include "src/model/UserDetailsResponseModel.h"
#include "src/net/APIHandlerNativeAndroid.h"
#include "src/net/AccountModels.h"
#include "src/net/EHeaderType.h"
#include "src/net/FormFields.h"
#include "src/net/TeamsZipModel.h"
#include "src/net/TokenModel.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/net/HttpClient.h"
#include "engine/media/Texture.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game {

struct AppConfig;

// The app's one REST client: the transport, the header sets and signing, the standard reply
// handling, the server clock, the cached login token, downloads and the account operations.
// Each feature's operations are its own class over this client (an EndpointGroup: StoreAPI,
// HomeAPI, ...), each calling its completion callback exactly once. A component on the object
// "APIHandler", kept across scene loads.
class APIHandler : public engine::Behaviour {
public:
    using BoolCallback = std::function<void(bool)>;
    using TextCallback = std::function<void(bool, std::string)>;
    using LoginCallback = std::function<void(bool, std::optional<TokenModel>)>;
    using UserDetailsCallback = std::function<void(bool, std::optional<UserDetailsResponseModel>, bool isTimeout)>;
    using TeamsCallback = std::function<void(bool, std::optional<TeamsZipModel>)>;
    using AvatarsCallback = std::function<void(bool, std::vector<AvatarDataResponseModel>)>;
    using TimeStampAction = std::function<void(bool, std::int64_t)>;
    using LoginModel = std::variant<GuestLoginModel, EmailLoginModel, SocialLoginModel>;

    // An operation's departures from the standard reply handling.
    struct ReplyOptions {
        bool mainThreadHop = false;     // the reply waits for the next drain of the main-thread queue
        bool emptyIsTimeout = true;     // without it an empty reply is a reply that does not parse
        bool setsClock = true;          // a success moves the server clock
        bool clockFromEveryReply = false;  // every parsed reply moves it, before "status" is read
        bool updateLinkOn426 = true;    // a 426 alert offers the reply's update page
        bool alertOnlyOn401 = false;    // a refusal other than 401 fails without an alert
        const char* alertTitle = "Warning";  // the refusal alert's title; null: no alert at all
    };

    // -- net/APIHandler.cpp, net/StandardReply.h: the transport and the shared reply handling
    // Creates the transport once (a null client is the libcurl one); later calls do nothing.
    void Init(std::unique_ptr<engine::HttpClient> client = nullptr);
    // The failure alert: "OK" logs out for 401 and opens the update page of _Data for 426.
    void CreateAlert(const std::string& _Title, const std::string& _Message, int _StatusCode,
                     std::optional<std::string> _Data);
    // The exception sink of the reply handlers: logs what it is given.
    static void MosvalDebug(const std::exception& log);
    // The settings an operation builds its URL from; null, said on stderr, when none are set.
    static const AppConfig* ConfigFor(const char* operation);
    static constexpr const char* JSON_CONTENT_TYPE = "application/json";
    // A reply handler answering callback with whether the reply was a success (net/AccountEndpoints.cpp).
    APIHandlerNativeAndroid::ResponseData BoolReply(ReplyOptions options, BoolCallback callback);
    // The reply handling itself is HandleReply in net/StandardReply.h.

    // -- net/RequestHeaders.cpp
    HeaderDictionary GetHeaders(EHeaderType _Type, const std::string& _BodyParameters);
    static std::string GetNonce();
    static std::string CalculateMD5Hash(const std::string& inputString);
    // The cached login token, else the stored one (then cached), else "".
    std::string GetAuthToken();
    // The stored refresh token, read from the token file on every call.
    std::string GetRefreshToken() const;
    // The compact JSON text a multipart request signs in place of its body.
    static std::string SignedFormText(const std::optional<FormFields>& fields);

    // -- net/ServerClock.cpp
    void SetCurrentTimestamp(const std::string& timestamp);  // throws on a text that is no number
    void SetCurrentTimestamp(std::int64_t timestamp);        // seconds, or milliseconds from 11 digits
    void SetCurrentTimestamp(std::int32_t timestamp);        // seconds
    // Now on the server clock, in seconds since 1970-01-01 UTC.
    std::int32_t GetCurrentTimeStamp() const;
    void GetServerTimeStamp(TimeStampAction action);
    // The device's wall clock in seconds since 1970; tests set their own.
    void SetLocalClock(std::function<double()> secondsNow);

    // -- net/AccountEndpoints.cpp
    // Caches the token and replaces the token file.
    void WriteToken(const TokenModel& tokenModel);
    // Log-out: deletes the token file and forgets the cached token.
    void ForgetToken();
    void UserLogin(const LoginModel& loginModel, LoginCallback callback);
    void UserLogin(const LoginModel& loginModel, bool isAsync, LoginCallback callback);
    void RegisterUser(const RegisterModel& model, bool isAsync, BoolCallback callback);
    void ForgotPassword(const std::string& email, BoolCallback callback);
    void UpdatePassword(const UpdatePasswordModel& model, TextCallback callback);
    void GetUserDetails(bool isRegCoinsNeed, UserDetailsCallback callback);
    void AddUserDetails(const FormFields& userData, const engine::Bytes& fileToUpload, const std::string& fileMimeType,
                        const std::string& fileFormKey, bool isAsync, BoolCallback callback);
    void UpdateUserDetails(const FormFields& userData, const engine::Bytes& fileToUpload,
                           const std::string& fileMimeType, const std::string& fileFormKey, bool isAsync,
                           BoolCallback callback);
    void UpdateNickName(bool isAsync, const std::string& nickName, BoolCallback callback);
    void GetTeamsList(TeamsCallback callback);
    void GetProfilePics(AvatarsCallback callback);
    void UpdateContactTokenDetails(bool isAsync, const std::string& userId, const std::string& userName,
                                   const std::string& nickname, int level, const std::string& emailId,
                                   const std::string& issueType, const std::string& number,
                                   const std::string& description, BoolCallback callback);
    // The server's note of a log-out; nothing calls it yet.
    void UpdateLogOutDetails(bool isAsync, BoolCallback callback);

    // -- net/Downloads.cpp
    // Hands the image at URL to handler (null: none), cached as FilePath/FileName; a cached
    // image is never fetched again. The caller starts the task.
    engine::Task DownloadImage(std::string URL, std::string FilePath, std::string FileName,
                               std::function<void(std::optional<engine::Sprite>)> handler);
    // Reads the file on a worker thread; ResponseData runs there, with nothing when it cannot be read.
    static void LoadSprite(const std::string& filepath, std::function<void(std::optional<engine::Bytes>)> ResponseData);
    static std::optional<engine::Bytes> LoadTexture(const std::string& filePath);
    // Fetches url into filePath/fileName unless a file is there; action gets whether the file is there.
    void Download(std::string url, std::string filePath, std::string fileName, BoolCallback action);

    // -- net/FeedDownload.cpp
    // The text of a feed document at url; false when no whole 2xx reply came.
    void GetNewsFeed(const std::string& url, TextCallback callback);

    std::unique_ptr<APIHandlerNativeAndroid> nativeAPIHandler;  // null before Init
    std::string authToken;                                      // the cached login token
    std::int32_t currentTimestamp = 0;  // server time as last received, seconds since 1970 UTC
    double savedtime = 0;               // the local clock when currentTimestamp was stored

protected:
    void Awake() override;

private:
    // The transport, made with the default client when Init has not run.
    APIHandlerNativeAndroid& Transport();
    double LocalNow() const;

    std::function<double()> _localClock;
    bool _clockSet = false;
    engine::Subscription _queueDrain;
};

}  // namespace game
