/*
 * Routes a sign-in or sign-out to the adapter of the provider in currentActiveSN, which must be
 * set before Login is called. Awake settles which object is the one instance, and Start and
 * OnDestroy act only for that one when they offer and withdraw the sign-out service. The Facebook
 * and Google adapters are members and live as long as this object, while the Apple one is a
 * component found on the same game object. Update keeps the sign-in service running as long as no
 * Apple adapter is referenced.
 */
#include "src/signin/networks/SocialNetworkingManager.h"
#include "src/base/FeatureRegistry.h"

#include "src/base/AppConfig.h"
#include "src/core/services/Spinner.h"
#include "src/signin/networks/AppleSignInManagerAdapter.h"

#include "engine/core/World.h"
#include "engine/services/SocialSignIn.h"

namespace game {

// The Facebook adapter keeps a pointer back to this object, through which its Logout writes
// status.
SocialNetworkingManager::SocialNetworkingManager() : mosvalfb(*this) {}

SocialNetworkingManager* SocialNetworkingManager::Instance() {
    if (_instance) return _instance.get();
    // Without a world there are no scenes to search, so callers must be ready for null.
    if (!engine::World::Exists()) return nullptr;
    _instance = engine::GameObject::FindObjectOfType<SocialNetworkingManager>(true);
    return _instance.get();
}

// TODO: read both keys from the settings file once AppConfig carries "facebookAppId" and
// "googleWebClientId"; the in-process sign-in service needs none.
std::string SocialNetworkingManager::FacebookAppId() {
    const AppConfig* config = AppConfig::Instance();
    // Without a loaded configuration the key is an empty string.
    return config ? config->facebookAppId : std::string();
}
std::string SocialNetworkingManager::GoogleWebClientId() {
    const AppConfig* config = AppConfig::Instance();
    return config ? config->googleWebClientId : std::string();
}

void SocialNetworkingManager::Awake() {
    // Instance may have cached this very object before its Awake ran, so only a different one
    // counts as a duplicate.
    if (_instance && _instance.get() != this) {
        engine::Destroy(gameObject());  // the first scene loaded again: the first one stays
        return;
    }
    _instance = this;
    // Only a root object is marked here; one with a parent is left to its parent's lifetime.
    if (!gameObject().parent()) engine::DontDestroyOnLoad(gameObject());
}

void SocialNetworkingManager::Start() {
    // A duplicate must not offer itself in place of the instance that stays.
    if (_instance.get() != this) return;
    FeatureRegistry::Current().Offer<SocialSignOut>(*this, "signin");
}

void SocialNetworkingManager::Update() {
    if (!mAppleManagerInstance) engine::SocialSignIn::Current().Update();
}

void SocialNetworkingManager::OnDestroy() {
    // A duplicate is destroyed too, and without this test it would clear the reference to the
    // living instance and withdraw its offer.
    if (_instance.get() != this) return;
    _instance = nullptr;
    FeatureRegistry::Current().Withdraw<SocialSignOut>(*this);
}

void SocialNetworkingManager::Login(engine::Behaviour& screen, SocialSignInNotification& notification,
                                    bool isLoginScreen) {
    SocialSignInScreen target;
    target.panel = &screen;
    target.notification = &notification;
    switch (currentActiveSN) {
        case MosvalSN::Mosval_FB:
            mosvalfb.Init();
            mosvalfb.SetScreen(target, isLoginScreen);
            break;
        case MosvalSN::Mosval_GPlus:
            mosvalgplus.Login(target, isLoginScreen);
            break;
        case MosvalSN::Mosval_Apple:
            // Looked up on first use when the scene has not set it, then kept for later log-ins.
            if (!mAppleManagerInstance) mAppleManagerInstance = gameObject().GetComponent<AppleSignInManager>();
            if (mAppleManagerInstance) {
                mAppleManagerInstance->SetScreen(target, isLoginScreen);
                mAppleManagerInstance->SignInWithApple();
            } else {
                Spinner::Current().Stop();  // nothing will answer
            }
            break;
    }
}

void SocialNetworkingManager::Logout() {
    switch (currentActiveSN) {
        case MosvalSN::Mosval_FB: mosvalfb.Logout(); break;
        case MosvalSN::Mosval_GPlus: mosvalgplus.Logout(); break;
        case MosvalSN::Mosval_Apple: break;
    }
}

}  // namespace game
