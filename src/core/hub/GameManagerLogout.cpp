#include "src/core/hub/GameManager.h"
#include "src/core/services/Session.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/ScreenOffers.h"

#include "src/base/AppConfig.h"
#include "src/base/FileEncryptor.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/UIManager.h"
#include "src/net/APIHandler.h"

#include "engine/tasks/TaskScheduler.h"

#include <filesystem>

namespace game {

void GameManager::Logout() {
    UIManager* ui = UIManager::Instance();
    if (ui && ui->alertViewController()) ui->alertViewController()->ClearAlertQueue();
    // The next user starts without this user's countdowns.
    Session::Current().OnLogout.Raise();
    dailyRewardStatus.reset();
    if (ui) ui->LogoutAction();
    DeletCollectionData();
    // The token file and the cached copy: the next request must not sign as this user.
    const AppConfig* config = AppConfig::Instance();
    std::error_code ec;
    if (apiHandler) {
        apiHandler->ForgetToken();
    } else if (config) {
        std::filesystem::remove(FileEncryptor::EncryptedPath(config->TokenPath()), ec);
    }
    if (config) {
        std::filesystem::remove(std::filesystem::path(config->ProfilePicsPath()) / "fbpic", ec);
    }
    if (SocialSignOut* social = Offered<SocialSignOut>()) social->SocialLogout();
    SwitchScene(SceneType::LoginScene);
}

}  // namespace game
