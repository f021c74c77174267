#pragma once

#include "src/base/AppConfig.h"

namespace testing_support {

// The hosts the tests' pictures come from.
inline constexpr char TEST_IMAGE_HOSTS[] =
    "test,x,cdn.test,cdn.example,cdn.example.com,img,img.example,pics,pics.test,shop.test,contest.test,stage.test,"
    "mg.test,brand.test,deals.test,store.example,cards.test,banners.test,graph.test,127.0.0.1";

// The deployment secrets and file suffix every test's settings carry (test values only).
inline void SetTestSecrets(game::AppConfig& config) {
    config.appId = "test-app";
    config.signingSalt = "test-salt";
    config.filePassPhrase = "testpassphrase0123456789abcdefg";
    config.encryptedFileSuffix = ".dat";
    config.chatAppId = "test-chat-app";
    config.imageHosts = TEST_IMAGE_HOSTS;
}

}  // namespace testing_support
