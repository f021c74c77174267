#pragma once

#include "engine/formats/Bytes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The social networks' sign-in SDKs of the device. Facebook: initialisation, log-in with read
// permissions, graph requests. Google: a sign-in whose completion may arrive on a worker
// thread. Apple (only where the platform supports it): log-in, credential states and the
// revocation notice. Facebook and Apple answer on the main thread, from Update. The process
// has one current service, an in-process stand-in until another is set.
class SocialSignIn {
public:
    enum class Network { Facebook = 0, Google = 1, Apple = 2 };
    enum class CredentialState { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };

    // The signed-in user as the network gives it.
    struct Identity {
        std::string userId;
        std::string givenName;
        std::string familyName;
        std::string email;
        std::string token;        // Facebook access token, Google ID token, Apple identity token
        Bytes authorizationCode;  // Google and Apple
        std::string pictureUrl;   // Facebook
    };

    // How a sign-in ended: an identity, a cancel, or an error.
    struct SignInResult {
        std::optional<Identity> identity;
        bool cancelled = false;
        std::string error;
    };
    using SignInCallback = std::function<void(const SignInResult& result)>;
    // A graph request's reply: its JSON text, or nothing on an error.
    using GraphCallback = std::function<void(const std::optional<std::string>& json)>;

    struct GoogleConfiguration {
        std::string webClientId;  // the OAuth web client id, a setting
        bool requestAuthCode = false;
        bool requestEmail = false;
        bool requestIdToken = false;
        bool useGameSignIn = false;
    };

    struct AppleLoginOptions {
        bool includeFullName = false;
        bool includeEmail = false;
        std::string nonce;  // returned inside the identity token; empty for none
        std::string state;
    };

    SocialSignIn() = default;
    virtual ~SocialSignIn() = default;
    SocialSignIn(const SocialSignIn&) = delete;
    SocialSignIn& operator=(const SocialSignIn&) = delete;

    static SocialSignIn& Current();
    // Setting null restores a fresh stand-in.
    static void SetCurrent(std::unique_ptr<SocialSignIn> service);

    // Delivers the answers that wait for the main thread; called once a frame.
    virtual void Update() = 0;

    // -- Facebook
    virtual bool FacebookIsInitialized() const = 0;
    // onInitialized runs once the set-up ends, well or not (FacebookIsInitialized tells);
    // onHideApp(isShown) when the SDK's own screens hide the app or show it again.
    virtual void FacebookInit(const std::string& appId, std::function<void()> onInitialized,
                              std::function<void(bool isShown)> onHideApp) = 0;
    virtual void FacebookActivateApp() = 0;
    virtual bool FacebookIsLoggedIn() const = 0;
    virtual void FacebookLogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                  SignInCallback callback) = 0;
    // The current access token's text; empty while not signed in.
    virtual std::string FacebookAccessToken() const = 0;
    // A GET of the graph, as "/me?fields=id".
    virtual void FacebookGraphRequest(const std::string& query, GraphCallback callback) = 0;
    virtual void FacebookLogOut() = 0;

    // -- Google
    // The completion may run on a worker thread.
    virtual void GoogleSignIn(const GoogleConfiguration& configuration, SignInCallback callback) = 0;
    virtual void GoogleSignOut() = 0;

    // -- Apple
    virtual bool AppleIsSupported() const = 0;
    virtual void AppleLogin(const AppleLoginOptions& options, SignInCallback callback) = 0;
    virtual void AppleGetCredentialState(const std::string& userId, std::function<void(CredentialState)> onState,
                                         std::function<void(const std::string& error)> onError) = 0;
    // Replaces the handler of the notice that the user's credentials were revoked.
    virtual void AppleSetCredentialsRevokedCallback(std::function<void(const std::string& reason)> callback) = 0;
};

}  // namespace engine
