#pragma once

#include "src/net/TokenModel.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <any>

namespace game {

// The notification through which a sign-in panel hears its provider: (type, info), info the
// provider's profile (FacebookUserInfo, SNUserInfo or AppleIdCredential) or empty when the
// sign-in failed or was cancelled.
using SocialSignInNotification = engine::Event<ESocialNetworkType, const std::any&>;

// A panel that a social sign-in answers: the panel and its notification, a member of it.
struct SocialSignInScreen {
    bool IsAlive() const { return panel && notification; }
    void Clear() {
        panel.Reset();
        notification = nullptr;
    }

    engine::Ref<engine::Behaviour> panel;
    SocialSignInNotification* notification = nullptr;  // read only while panel lives
};

// The log-in panel and the sign-up panel an adapter may answer.
struct SocialSignInScreens {
    // Stores the panel in loginScreen when isLoginScreen holds, else in signUpScreen.
    void Set(const SocialSignInScreen& screen, bool isLoginScreen) {
        (isLoginScreen ? loginScreen : signUpScreen) = screen;
    }
    // The log-in panel when it still exists, else the sign-up panel, if that does; once.
    void Answer(ESocialNetworkType type, const std::any& info) const {
        const SocialSignInScreen& target = loginScreen.IsAlive() ? loginScreen : signUpScreen;
        if (target.IsAlive()) target.notification->Raise(type, info);
    }

    SocialSignInScreen loginScreen;
    SocialSignInScreen signUpScreen;
};

}  // namespace game
