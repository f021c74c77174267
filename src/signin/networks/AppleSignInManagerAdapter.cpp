/*
 * Runs the Apple sign-in from the first check of the stored user id to the answer a panel
 * receives. Awake asks the service whether Apple is supported, and the result decides whether
 * Update pumps the service and whether SignInWithApple sends a request. SetScreen has to come
 * before the sign-in, because the answer goes to the panel kept in screens. The user id in the
 * preferences outlives the adapter: a sign-in writes it, a revoked or unknown credential removes
 * it.
 */
#include "src/signin/networks/AppleSignInManagerAdapter.h"

#include "src/core/services/Spinner.h"
#include "src/signin/networks/LoginScreenSocialInfo.h"

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/device/Preferences.h"

#include <random>

namespace game {

namespace {

// Each byte becomes two hex digits, so a nonce is 64 characters long.
constexpr int NONCE_BYTES = 32;
constexpr char HEX_DIGITS[] = "0123456789abcdef";

engine::SocialSignIn& Service() { return engine::SocialSignIn::Current(); }

// The service may answer after its world has gone; there is no spinner then.
void StopSpinner() {
    if (engine::World::Exists()) Spinner::Current().Stop();
}

}  // namespace

void AppleSignInManager::Awake() {
    _hasService = Service().AppleIsSupported();
    if (!_hasService) return;
    Service().AppleSetCredentialsRevokedCallback([](const std::string&) {
        engine::Preferences::Instance().DeleteKey(AppleUserIdKey);
    });
    auto& preferences = engine::Preferences::Instance();
    if (!preferences.HasKey(AppleUserIdKey)) return;
    // A credential can be withdrawn while the game is not running, so the stored id is checked at
    // start as well. An error leaves the id in place, since it says nothing about the credential.
    Service().AppleGetCredentialState(
        preferences.GetString(AppleUserIdKey),
        [](engine::SocialSignIn::CredentialState state) {
            using State = engine::SocialSignIn::CredentialState;
            if (state == State::Revoked || state == State::NotFound)
                engine::Preferences::Instance().DeleteKey(AppleUserIdKey);
        },
        [](const std::string&) {});
}

void AppleSignInManager::Update() {
    if (_hasService) Service().Update();
}

void AppleSignInManager::SetScreen(const SocialSignInScreen& screen, bool isLoginScreen) {
    screens.Set(screen, isLoginScreen);
}

void AppleSignInManager::SignInWithApple() {
    if (!_hasService) {
        // No Apple sign-in on this platform: nothing will answer, so the wait ends here.
        StopSpinner();
        return;
    }
    nonce = NewNonce();
    engine::SocialSignIn::AppleLoginOptions options;
    options.includeFullName = true;
    options.includeEmail = true;
    options.nonce = nonce;
    Service().AppleLogin(options, [self = engine::Ref(this)](const engine::SocialSignIn::SignInResult& result) {
        if (!result.identity) {
            StopSpinner();
            return;
        }
        const engine::SocialSignIn::Identity& identity = *result.identity;
        // Stored before the test of self: the sign-in holds even when the scene that asked for it
        // has gone.
        engine::Preferences::Instance().SetString(AppleUserIdKey, identity.userId);
        if (!self) return;  // the adapter went with its scene
        AppleIdCredential credential;
        credential.userId = identity.userId;
        // With both parts empty fullName stays unset, which NamesOf later reports as hasNames
        // false.
        if (!identity.givenName.empty() || !identity.familyName.empty())
            credential.fullName = AppleIdCredential::FullName{identity.givenName, identity.familyName};
        credential.email = identity.email;
        credential.authorizationCode = identity.authorizationCode;
        self->screens.Answer(ESocialNetworkType::Apple, credential);
    });
}

std::string AppleSignInManager::NewNonce() {
    std::random_device random;
    std::string text;
    text.reserve(NONCE_BYTES * 2);
    for (int i = 0; i < NONCE_BYTES; ++i) {
        const auto byte = static_cast<unsigned>(random()) & 0xFF;
        // High half first: byte 167 is 0xA7 and adds "a", then "7".
        text += HEX_DIGITS[byte >> 4];
        text += HEX_DIGITS[byte & 0xF];
    }
    return text;
}

}  // namespace game
