#pragma once

namespace game {

// The stages of the launch scene's loading bar; ProgressRange gives the percent of each.
enum class GameLoadingBarType {
    AnalyticsInitilized = 0,
    LaunchStarted = 1,
    UserDetailsRefreshed = 2,
    LOGOImagesDownloaded = 3,
    BannerImagesDownloaded = 4,
    FirstLaunchAPICalls = 5,
    Finished = 6,
};

}  // namespace game
