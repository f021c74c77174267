/*
 * Runs two launch downloads side by side, the teams list with its logo archive and the login
 * banners with their images, and skips the files whose stored stamp still matches. Each chain adds
 * an entry to downloads once it has work to report and ends in OnDownloadFinished, which removes
 * one entry, saves the stamps and raises the progress events. Callbacks hold weak pointers, so a
 * late answer does nothing once the object is gone. The object must be owned by a shared_ptr, as
 * the one from Read is, because weak_from_this and shared_from_this depend on it.
 */
#include "src/core/TimeStamps.h"

#include "src/base/AppConfig.h"
#include "src/base/FileEncryptor.h"
#include "src/core/hub/GameManager.h"
#include "src/net/APIHandler.h"
#include "src/base/JsonRecord.h"
#include "src/base/MainThreadQueue.h"
#include "src/net/TeamsZipModel.h"
#include "src/core/HubAPI.h"

#include "engine/device/DeviceFolders.h"
#include "engine/device/FolderBounds.h"
#include "engine/formats/ZipExtraction.h"
#include "engine/tasks/WorkerPool.h"
#include "engine/log/Log.h"

#include <filesystem>
#include <utility>

namespace game {

namespace {

// The stamp file's content.
struct StoredTimeStamps {
    std::string teams;
    std::string loginBanners;
};

JSON_RECORD(StoredTimeStamps, teams, loginBanners)

constexpr char TEAMS_DOWNLOAD[] = "teams";
constexpr char BANNERS_DOWNLOAD[] = "loginBanners";
// Progress per finished download, against 1 for each banner image before the last. Three banners
// give 1 + 1 + 5 = 7, and a fetched logo archive adds another 5.
constexpr int DOWNLOAD_STEP = 5;
constexpr int BANNER_IMAGE_STEP = 1;

// The error_code overload does not throw on a file system error; a path that cannot be examined
// counts as absent.
bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// On an error is_empty returns false and sets ec, so ec is tested after it: a folder that cannot
// be read counts as empty, which leads to a fresh fetch.
bool IsEmptyFolder(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_empty(path, ec) || ec;
}

// Only logs. Skipped entries or a failed extraction do not stop the launch, since the caller calls
// finish either way.
void ReportSkipped(const engine::ZipExtractResult& result, const std::string& what) {
    for (const auto& entry : result.skipped)
        engine::Log::Warning("TimeStamps", std::string(what) + ": entry skipped: " + entry.name + " (" + entry.reason + ")");
    if (!result.error.empty()) engine::Log::Warning("TimeStamps", std::string(what) + ": " + result.error);
}

}  // namespace

std::shared_ptr<TimeStamps> TimeStamps::Read() {
    auto stamps = std::make_shared<TimeStamps>();
    const AppConfig* config = AppConfig::Instance();
    if (!config || !Exists(FileEncryptor::EncryptedPath(config->TimeStampsPath()))) return stamps;
    // A damaged file, or one written with another pass phrase, counts as absent.
    if (auto stored = TryParseRecord<StoredTimeStamps>(FileEncryptor::Read(config->TimeStampsPath()))) {
        stamps->teams = std::move(stored->teams);
        stamps->loginBanners = std::move(stored->loginBanners);
    } else {
        engine::Log::Warning("TimeStamps", "the stamp file cannot be read; starting without stamps");
    }
    return stamps;
}

void TimeStamps::Write() const {
    const AppConfig* config = AppConfig::Instance();
    if (!config) return;
    FileEncryptor::Write(config->TimeStampsPath(), ToJsonText(StoredTimeStamps{teams, loginBanners}));
}

// The hub and the cleared list must be in place before the two calls, because both chains read
// gameManager and add to downloads.
void TimeStamps::GetLatestTimeStamps(GameManager& hub) {
    IsLaunchDownloadFinished = false;
    gameManager = &hub;
    downloads.clear();
    DownloadTeams();
    DownloadLoginBanners();
}

// Returning early here, or on a failed reply, adds no entry and raises nothing; the banner chain
// then ends the launch alone. Whether the logo folder is empty is determined before the request
// and travels with the callback.
void TimeStamps::DownloadTeams() {
    const AppConfig* config = AppConfig::Instance();
    APIHandler* api = gameManager ? gameManager->GetAPIHandler() : nullptr;
    if (!config || !api) return;
    const std::filesystem::path logoFolder = config->LogoImagesPath();
    bool logoFolderEmpty = false;
    if (!Exists(logoFolder)) {
        std::error_code ec;
        std::filesystem::create_directories(logoFolder, ec);
        logoFolderEmpty = true;
    } else {
        logoFolderEmpty = IsEmptyFolder(logoFolder);
    }
    std::weak_ptr<TimeStamps> weak = weak_from_this();
    api->GetTeamsList([weak, logoFolderEmpty](bool success, std::optional<TeamsZipModel> model) {
        auto self = weak.lock();
        if (!self || !success || !model) return;
        self->OnTeamsList(*model, logoFolderEmpty);
    });
}

// The list is stored and handed to the hub on each successful reply, even when the archive turns
// out to be unchanged.
void TimeStamps::OnTeamsList(const TeamsZipModel& model, bool logoFolderEmpty) {
    const AppConfig* config = AppConfig::Instance();
    if (!config) return;
    FileEncryptor::Write(config->TeamsInfoPath(), ToJsonText(model));
    if (gameManager) gameManager->SetAllTeams(model.list);
    if (model.zip_url.empty()) return;

    const std::string archiveName = config->LOGO_IMAGES_FOLDER + ".zip";
    const std::string cacheFolder = engine::DeviceFolders::TemporaryCache();
    const std::filesystem::path archive = std::filesystem::path(cacheFolder) / archiveName;
    // An empty folder, a reply without a time, a different time or a missing archive each force a
    // fetch. With no stamp file teams is "-1", which differs from a real modification time, so a
    // first run fetches.
    const bool fetch = logoFolderEmpty || model.zip_last_modified_time.empty() ||
                       model.zip_last_modified_time != teams || !Exists(archive);
    if (!fetch) return;

    downloads.emplace_back(TEAMS_DOWNLOAD);
    teams = model.zip_last_modified_time;
    std::error_code ec;
    // With the old archive gone, a download that leaves no file is tried again on a later launch:
    // the stamp already matches by then, but the archive does not exist.
    std::filesystem::remove(archive, ec);
    APIHandler* api = gameManager ? gameManager->GetAPIHandler() : nullptr;
    std::weak_ptr<TimeStamps> weak = weak_from_this();
    // The extraction ends on a worker, while OnDownloadFinished changes downloads and raises
    // events; the queue brings that work back to the main thread.
    auto finish = [weak] {
        MainThreadQueue::Enqueue([weak] {
            if (auto self = weak.lock()) self->OnDownloadFinished();
        });
    };
    // The entry is already in downloads, so each way out from here on must call finish once, or
    // the list would not empty through this chain.
    if (!api) return finish();
    const std::string logoFolder = config->LogoImagesPath();
    const bool ownFolder = config->IsArchiveFolder(logoFolder);
    api->Download(model.zip_url, cacheFolder, archiveName, [archive, logoFolder, ownFolder, finish](bool done) {
        if (!done) return finish();
        if (!ownFolder) {
            engine::Log::Warning("TimeStamps", "the teams archive: the logo folder is not a folder of its own; not extracted");
            return finish();
        }
        // On a worker, so that a large archive does not hold up the frames; finish hands back.
        engine::WorkerPool::Instance().Run([archive, logoFolder, finish] {
            ReportSkipped(engine::ExtractZipFile(archive, logoFolder), "The teams archive");
            finish();
        });
    });
}

void TimeStamps::DownloadLoginBanners() {
    APIHandler* api = gameManager ? gameManager->GetAPIHandler() : nullptr;
    std::weak_ptr<TimeStamps> weak = weak_from_this();
    // The failure without a client and the server's reply take the same way through the queue. The
    // inner lambda is mutable so that the banners can be moved out of it.
    auto answer = [weak](bool success, std::vector<BannerDetailsModel> banners) {
        MainThreadQueue::Enqueue([weak, success, banners = std::move(banners)]() mutable {
            if (auto self = weak.lock()) self->OnLoginBanners(success, std::move(banners));
        });
    };
    if (!api) return answer(false, {});
    // A temporary HubAPI is enough, because the reply handler captures the client and the
    // callback, not this object.
    HubAPI(api).GetBannersData("login", std::move(answer));
}

void TimeStamps::OnLoginBanners(bool success, std::vector<BannerDetailsModel> banners) {
    const AppConfig* config = AppConfig::Instance();
    if (!success || banners.empty() || !config) {
        // The constant takes the place of a date, so a later list whose first banner carries a
        // real date does not match and its images are fetched.
        loginBanners = BANNERS_DOWNLOAD;
        downloads.emplace_back(BANNERS_DOWNLOAD);
        OnDownloadFinished();
        return;
    }
    BannersResponseModel stored;
    stored.data = banners;
    // Stored before the stamp is compared, so the banner details are renewed even when the images
    // are kept.
    FileEncryptor::Write(config->LoginBannersInfoPath(), ToJsonText(stored));
    bannerDetailsList = std::move(banners);
    downloads.emplace_back(BANNERS_DOWNLOAD);

    const std::filesystem::path folder = config->LaunchBannersCachePath();
    const std::string& firstStamp = bannerDetailsList.front().created_date_time;
    // Images are requested under their index as name, so "0" stands for the first one. Only the
    // first banner's date is compared; a change further down the list alone does not trigger a
    // fetch.
    if (Exists(folder) && loginBanners == firstStamp && Exists(folder / "0")) {
        OnDownloadFinished();
        return;
    }
    // Only a folder of its own is cleared: never the cache folder itself or one outside it.
    if (!engine::RemoveInside(folder, engine::DeviceFolders::TemporaryCache())) {
        engine::Log::Warning("TimeStamps", "the login banners have no folder of their own; they are not refreshed");
        OnDownloadFinished();
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The stamp changes only after the old images were cleared; when clearing is refused the
    // previous stamp stays.
    loginBanners = firstStamp;
    DownloadBannerImage(0);
}

// Fetches one image at a time, each callback starting the next. The sprite is ignored, so an image
// without one does not stop the chain. A missing hub or an index past the end still goes to
// OnDownloadFinished, which removes the banners' entry.
void TimeStamps::DownloadBannerImage(std::size_t index) {
    const AppConfig* config = AppConfig::Instance();
    if (!gameManager || !config || index >= bannerDetailsList.size()) return OnDownloadFinished();
    std::weak_ptr<TimeStamps> weak = weak_from_this();
    gameManager->DownloadFile(bannerDetailsList[index].abs_image_url, config->LaunchBannersCachePath(),
                              std::to_string(index), nullptr, [weak, index](std::shared_ptr<engine::Sprite>) {
                                  auto self = weak.lock();
                                  if (!self) return;
                                  if (index + 1 >= self->bannerDetailsList.size()) return self->OnDownloadFinished();
                                  self->OnSingleLaunchAPIFinished.Raise(BANNER_IMAGE_STEP);
                                  self->DownloadBannerImage(index + 1);
                              });
}

// With both downloads listed, the first call raises a step of 5 and leaves one entry; the second
// raises another 5 and then the finished event. The flag is set and the stamps are written before
// the events, so listeners find both up to date.
void TimeStamps::OnDownloadFinished() {
    // Entries are not matched to their downloads: the first finish that empties the list
    // ends the launch.
    const bool step = !downloads.empty();
    if (step) downloads.erase(downloads.begin());
    const bool finished = downloads.empty();
    if (finished) IsLaunchDownloadFinished = true;
    Write();
    const auto keepAlive = shared_from_this();  // a listener may drop the hub's copy
    if (step) OnSingleLaunchAPIFinished.Raise(DOWNLOAD_STEP);
    if (finished) OnLaunchDownloadsFinished.Raise();
}

}  // namespace game
