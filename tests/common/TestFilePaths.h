#pragma once

#include "src/base/AppConfig.h"

namespace testing_support {

// Where the hub's and the sign-in's stored files go under the device folders in the tests.
inline void SetTestFilePaths(game::AppConfig& config) {
    config.TOKEN_DATA_PATH = "/token.dat";
    config.LINK_TOKEN_PATH = "/link.dat";
    config.TIMESTAMP_PATH = "/stamps.dat";
    config.TEAMS_INFO_PATH = "/teams.dat";
    config.LOGIN_BANNES_INFO_PATH = "/banners.dat";
    config.PROFILEIMAGES_PATH = "/ProfilePics";
    config.LOGO_IMAGES_PATH = "/Logos";
    config.SOCIAL_DATA_PATH = "/Social";
    config.LAUNCH_BANNERS_CACHE_PATH = "/LaunchBanners";
    config.LOGO_IMAGES_FOLDER = "TeamLogos";
}

}  // namespace testing_support
