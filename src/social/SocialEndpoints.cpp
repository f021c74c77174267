/*
 * Asks the server to delete the signed-in user's private chat history with one other user.
 */
#include "src/base/AppConfig.h"
#include "src/core/DataHandler.h"
#include "src/core/hub/GameManager.h"
#include "src/net/APIHandler.h"

#include "engine/formats/PercentEncoding.h"

#include <iostream>

namespace game {

void APIHandler::DeleteUserhistory(const std::string& userId) {
    const AppConfig* config = AppConfig::Instance();
    GameManager* hub = GameManager::GetInstance();
    // Tested from left to right, so each pointer is known to be set before the next test goes
    // through it.
    if (!config || !nativeAPIHandler || !hub || !hub->dataHandler || !hub->dataHandler->userDataModel) {
        std::cerr << "APIHandler::DeleteUserhistory: no configuration or user\n";
        return;
    }
    const std::string url = config->GetChatHistoryPrivate + engine::PercentEncode(hub->dataHandler->userDataModel->user_id) +
                            "/" + engine::PercentEncode(userId);
    // The response is dropped, so the caller learns nothing about the outcome.
    nativeAPIHandler->Delete(url, "", "application/json", GetHeaders(EHeaderType::Generic, ""), [](std::string) {});
}

}  // namespace game
