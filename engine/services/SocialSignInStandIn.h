#pragma once

#include "engine/services/SocialSignIn.h"

#include <deque>
#include <map>
#include <thread>

namespace engine {

// The social sign-in in process. Each network answers its next sign-in as set: with its test
// identity (the default), a cancel or an error. Facebook and Apple answers wait for Update;
// Google's completion runs on a worker thread of its own, as the real SDK's may.
class SocialSignInStandIn : public SocialSignIn {
public:
    enum class Answer { SignIn, Cancel, Error };

    SocialSignInStandIn();
    ~SocialSignInStandIn() override;

    // -- Settings
    void SetIdentity(Network network, Identity identity) { _identity[network] = std::move(identity); }
    const Identity& IdentityOf(Network network) { return _identity[network]; }
    void SetAnswer(Network network, Answer answer) { _answer[network] = answer; }
    // The Facebook SDK's state before the first Init and log-in.
    void SetFacebookState(bool initialized, bool loggedIn);
    // Set-up that fails leaves the SDK uninitialised.
    void SetFacebookInitFails(bool fails) { _facebookInitFails = fails; }
    void SetGraphErrors(bool profile, bool picture) {
        _profileError = profile;
        _pictureError = picture;
    }
    void SetAppleSupported(bool supported) { _appleSupported = supported; }
    void SetCredentialState(const std::string& userId, CredentialState state) { _credentialStates[userId] = state; }
    void SetCredentialStateError(bool fails) { _credentialStateFails = fails; }
    // The platform's notice that the credentials were revoked, delivered at the next Update.
    void RevokeCredentials(const std::string& reason);

    // -- What was asked
    int SignInCount(Network network) const;
    int SignOutCount(Network network) const;
    int FacebookInitCount() const { return _facebookInits; }
    const std::vector<std::string>& FacebookPermissions() const { return _permissions; }
    const std::vector<std::string>& GraphQueries() const { return _queries; }
    const GoogleConfiguration& LastGoogleConfiguration() const { return _googleConfiguration; }
    const AppleLoginOptions& LastAppleOptions() const { return _appleOptions; }
    // Waits for Google's worker thread, if one runs.
    void JoinWorker();

    // SocialSignIn.
    void Update() override;
    bool FacebookIsInitialized() const override { return _facebookInitialized; }
    void FacebookInit(const std::string& appId, std::function<void()> onInitialized,
                      std::function<void(bool isShown)> onHideApp) override;
    void FacebookActivateApp() override {}
    bool FacebookIsLoggedIn() const override { return _facebookLoggedIn; }
    void FacebookLogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          SignInCallback callback) override;
    std::string FacebookAccessToken() const override;
    void FacebookGraphRequest(const std::string& query, GraphCallback callback) override;
    void FacebookLogOut() override;
    void GoogleSignIn(const GoogleConfiguration& configuration, SignInCallback callback) override;
    void GoogleSignOut() override;
    bool AppleIsSupported() const override { return _appleSupported; }
    void AppleLogin(const AppleLoginOptions& options, SignInCallback callback) override;
    void AppleGetCredentialState(const std::string& userId, std::function<void(CredentialState)> onState,
                                 std::function<void(const std::string& error)> onError) override;
    void AppleSetCredentialsRevokedCallback(std::function<void(const std::string& reason)> callback) override;

private:
    SignInResult ResultFor(Network network);
    void Later(std::function<void()> action) { _waiting.push_back(std::move(action)); }

    std::map<Network, Identity> _identity;
    std::map<Network, Answer> _answer;
    std::map<Network, int> _signIns;
    std::map<Network, int> _signOuts;
    bool _facebookInitialized = false;
    bool _facebookLoggedIn = false;
    bool _facebookInitFails = false;
    bool _profileError = false;
    bool _pictureError = false;
    int _facebookInits = 0;
    std::vector<std::string> _permissions;
    std::vector<std::string> _queries;
    GoogleConfiguration _googleConfiguration;
    AppleLoginOptions _appleOptions;
    bool _appleSupported = true;
    bool _credentialStateFails = false;
    std::map<std::string, CredentialState> _credentialStates;
    std::function<void(const std::string&)> _revoked;
    std::deque<std::function<void()>> _waiting;
    std::thread _worker;
};

}  // namespace engine
