/*
 * Plays the three sign-in networks in-process with made-up identities and settable outcomes. A
 * sign-in picks its result through ResultFor when it is requested; only the delivery comes later.
 * Facebook and Apple answers wait in a queue until Update runs them, whereas Google's callback
 * runs on a worker thread without waiting for Update. Counters and the last options are recorded
 * as requests come in.
 */
#include "engine/services/SocialSignInStandIn.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace engine {

namespace {

// Matched as prefixes: "/me?fields=id" and "/me?fields=id,email" get the same profile, since the
// field list is not read.
constexpr char PROFILE_QUERY[] = "/me?fields=";
constexpr char PICTURE_QUERY[] = "/me/picture";

SocialSignIn::Identity TestIdentity(const std::string& prefix) {
    SocialSignIn::Identity identity;
    identity.userId = prefix + "-user-1";
    identity.givenName = "Test";
    identity.familyName = "User";
    identity.email = prefix + ".user@example.test";
    identity.token = prefix + "-token-1";
    identity.authorizationCode = {'c', 'o', 'd', 'e'};
    return identity;
}

}  // namespace

SocialSignInStandIn::SocialSignInStandIn() {
    _identity[Network::Facebook] = TestIdentity("facebook");
    _identity[Network::Facebook].pictureUrl = "http://127.0.0.1/images/facebook/picture.png";
    _identity[Network::Google] = TestIdentity("google");
    _identity[Network::Apple] = TestIdentity("apple");
}

// Destroying a std::thread that is still joinable terminates the program, so this waits for a
// running Google callback to return.
SocialSignInStandIn::~SocialSignInStandIn() { JoinWorker(); }

void SocialSignInStandIn::SetFacebookState(bool initialized, bool loggedIn) {
    _facebookInitialized = initialized;
    _facebookLoggedIn = loggedIn;
}

void SocialSignInStandIn::RevokeCredentials(const std::string& reason) {
    Later([this, reason] {
        // The handler is looked up at delivery, so one set after this call but before the next
        // Update still gets the notice.
        if (_revoked) _revoked(reason);
    });
}

int SocialSignInStandIn::SignInCount(Network network) const {
    // Uses find because operator[] would insert an entry, which a const method cannot do.
    auto it = _signIns.find(network);
    return it == _signIns.end() ? 0 : it->second;
}

int SocialSignInStandIn::SignOutCount(Network network) const {
    auto it = _signOuts.find(network);
    return it == _signOuts.end() ? 0 : it->second;
}

void SocialSignInStandIn::JoinWorker() {
    if (_worker.joinable()) _worker.join();
}

void SocialSignInStandIn::Update() {
    // Answers may queue further answers; those wait for the next frame.
    std::deque<std::function<void()>> now;
    // Emptying the queue first also keeps the loop valid: a push to a deque being iterated would
    // invalidate its iterators.
    now.swap(_waiting);
    for (auto& action : now) action();
}

SocialSignIn::SignInResult SocialSignInStandIn::ResultFor(Network network) {
    // Counts attempts, so cancelled and failed sign-ins are included.
    ++_signIns[network];
    SignInResult result;
    // A network with no answer set signs in; the count check avoids inserting a default entry.
    switch (_answer.count(network) ? _answer[network] : Answer::SignIn) {
        case Answer::SignIn: result.identity = _identity[network]; break;
        case Answer::Cancel: result.cancelled = true; break;
        case Answer::Error: result.error = "The sign-in failed"; break;
    }
    return result;
}

void SocialSignInStandIn::FacebookInit(const std::string&, std::function<void()> onInitialized,
                                       std::function<void(bool isShown)>) {
    ++_facebookInits;
    Later([this, onInitialized = std::move(onInitialized)] {
        // Set before the callback so that onInitialized already sees the outcome. On failure the
        // flag keeps its value and the callback still runs.
        if (!_facebookInitFails) _facebookInitialized = true;
        if (onInitialized) onInitialized();
    });
}

void SocialSignInStandIn::FacebookLogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                           SignInCallback callback) {
    _permissions = permissions;
    SignInResult result = ResultFor(Network::Facebook);
    Later([this, result = std::move(result), callback = std::move(callback)] {
        // The state changes at delivery, not at the request; a cancel or an error also ends an
        // earlier log-in.
        _facebookLoggedIn = result.identity.has_value();
        if (callback) callback(result);
    });
}

std::string SocialSignInStandIn::FacebookAccessToken() const {
    if (!_facebookLoggedIn) return {};
    auto it = _identity.find(Network::Facebook);
    return it == _identity.end() ? std::string() : it->second.token;
}

void SocialSignInStandIn::FacebookGraphRequest(const std::string& query, GraphCallback callback) {
    _queries.push_back(query);
    // Stays empty, which the callback receives as an error, when logged out, when the matching
    // error flag is set, or for an unknown query. The log-in state is the one at the time of the
    // request.
    std::optional<std::string> reply;
    const Identity& me = _identity[Network::Facebook];
    if (!_facebookLoggedIn) {
        reply.reset();
    } else if (query.starts_with(PROFILE_QUERY) && !_profileError) {
        // The ordered type keeps insertion order, so id comes first. Empty fields are left out:
        // without an email the default user gives
        // {"id":"facebook-user-1","first_name":"Test","last_name":"User"}.
        nlohmann::ordered_json profile = {{"id", me.userId}};
        if (!me.givenName.empty()) profile["first_name"] = me.givenName;
        if (!me.familyName.empty()) profile["last_name"] = me.familyName;
        if (!me.email.empty()) profile["email"] = me.email;
        reply = profile.dump();
    } else if (query.starts_with(PICTURE_QUERY) && !_pictureError) {
        reply = nlohmann::ordered_json{{"data", {{"url", me.pictureUrl}, {"is_silhouette", false}}}}.dump();
    }
    Later([reply = std::move(reply), callback = std::move(callback)] {
        if (callback) callback(reply);
    });
}

void SocialSignInStandIn::FacebookLogOut() {
    ++_signOuts[Network::Facebook];
    // Takes effect at once, unlike log-in, so the access token reads empty straight after.
    _facebookLoggedIn = false;
}

void SocialSignInStandIn::GoogleSignIn(const GoogleConfiguration& configuration, SignInCallback callback) {
    // Assigning to a joinable std::thread would terminate the program, so a second sign-in blocks
    // here until the first one's callback has returned.
    JoinWorker();
    _googleConfiguration = configuration;
    SignInResult result = ResultFor(Network::Google);
    // The lambda owns its result and callback and does not capture this, so the worker itself
    // touches no member.
    _worker = std::thread([result = std::move(result), callback = std::move(callback)] {
        if (callback) callback(result);
    });
}

void SocialSignInStandIn::GoogleSignOut() { ++_signOuts[Network::Google]; }

void SocialSignInStandIn::AppleLogin(const AppleLoginOptions& options, SignInCallback callback) {
    _appleOptions = options;
    SignInResult result = ResultFor(Network::Apple);
    Later([result = std::move(result), callback = std::move(callback)] {
        if (callback) callback(result);
    });
}

void SocialSignInStandIn::AppleGetCredentialState(const std::string& userId,
                                                  std::function<void(CredentialState)> onState,
                                                  std::function<void(const std::string& error)> onError) {
    // Both the failure flag and the state are read now; changing them before the next Update does
    // not alter this answer.
    if (_credentialStateFails) {
        Later([onError = std::move(onError)] {
            if (onError) onError("The credential state cannot be had");
        });
        return;
    }
    auto it = _credentialStates.find(userId);
    // A user id with no state set counts as NotFound, which goes to onState rather than onError.
    const CredentialState state = it == _credentialStates.end() ? CredentialState::NotFound : it->second;
    Later([state, onState = std::move(onState)] {
        if (onState) onState(state);
    });
}

void SocialSignInStandIn::AppleSetCredentialsRevokedCallback(std::function<void(const std::string& reason)> callback) {
    // An empty function removes the handler; a later notice is then dropped.
    _revoked = std::move(callback);
}

}  // namespace engine
