#pragma once

#include "src/base/AppConfig.h"

namespace testing_support {

// The deployment secrets and file suffix every test's settings carry (test values only).
inline void SetTestSecrets(game::AppConfig& config) {
    config.appId = "test-app";
    config.signingSalt = "test-salt";
    config.filePassPhrase = "testpassphrase0123456789abcdefg";
    config.encryptedFileSuffix = ".dat";
    config.chatAppId = "test-chat-app";
}

}  // namespace testing_support
