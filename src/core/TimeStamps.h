#pragma once

#include "src/core/navigation/NavigationServices.h"
#include "src/model/BannerDetailsModel.h"

#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class GameManager;
struct TeamsZipModel;

// The launch downloads with their stored version stamps: the league-teams list with its logo
// archive and the login banners with their images, each fetched again only when it changed.
// The loading bar follows the progress events. Held by the hub, shared with the launch scene.
class TimeStamps : public LaunchDownloadProgress, public std::enable_shared_from_this<TimeStamps> {
public:
    // The stored stamps; "-1" and empty when no stamp file exists or it cannot be read.
    static std::shared_ptr<TimeStamps> Read();
    // Starts the teams and the login-banner downloads; both run at once.
    void GetLatestTimeStamps(GameManager& hub);
    // Stores teams and loginBanners.
    void Write() const;

    std::string teams = "-1";  // zip_last_modified_time of the logo archive last fetched
    std::string loginBanners;  // created_date_time of the first login banner last fetched
    std::vector<std::string> downloads;  // one entry per download under way; only counted
    std::vector<BannerDetailsModel> bannerDetailsList;
    engine::Ref<GameManager> gameManager;

private:
    void DownloadTeams();
    void OnTeamsList(const TeamsZipModel& model, bool logoFolderEmpty);
    void DownloadLoginBanners();
    void OnLoginBanners(bool success, std::vector<BannerDetailsModel> banners);
    void DownloadBannerImage(std::size_t index);
    void OnDownloadFinished();
};

}  // namespace game
