#pragma once

#include "src/signin/networks/FBManagerAdapter.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/signin/networks/GooglePlusManagerAdapter.h"
#include "src/signin/networks/SocialSignInScreen.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace game {

class AppleSignInManager;

// The dispatcher's provider choice.
enum class MosvalSN { Mosval_FB = 0, Mosval_GPlus = 1, Mosval_Apple = 2 };

// The one way of the sign-in panels to the social networks: starts the adapter of the
// provider the tapped button chose, for that panel, and signs out of it at log-out. Kept
// across scene loads; one instance.
class SocialNetworkingManager : public engine::Behaviour, public SocialSignOut {
public:
    enum class LoginStatusCode {
        LoggingOut = 0,
        NotLoggedIn = 1,
        LoggedIn = 2,
        UserCancelled = 3,
        WaitingForConnection = 4,
        Initialized = 5,
    };

    SocialNetworkingManager();

    // The cached instance, else the one found in the loaded scenes (then cached).
    static SocialNetworkingManager* Instance();

    // Starts the provider of currentActiveSN for the panel: the log-in panel when
    // isLoginScreen holds, else the sign-up panel. notification is a member of panel.
    void Login(engine::Behaviour& screen, SocialSignInNotification& notification, bool isLoginScreen);
    // Signs out of Google or Facebook; nothing for Apple.
    void Logout();
    // SocialSignOut: the hub's log-out signs out of the social network too.
    void SocialLogout() override { Logout(); }

    // The provider keys of the build.
    static std::string FacebookAppId();
    static std::string GoogleWebClientId();

    MosvalSN currentActiveSN = MosvalSN::Mosval_FB;  // set by the panels before Login
    LoginStatusCode status = LoginStatusCode::NotLoggedIn;
    engine::Ref<AppleSignInManager> mAppleManagerInstance;  // set by the scene
    FBManager mosvalfb;
    GooglePlusManager mosvalgplus;

protected:
    void Awake() override;
    void Start() override;
    // Pumps the sign-in service when no Apple adapter does.
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<SocialNetworkingManager> _instance;
};

}  // namespace game
