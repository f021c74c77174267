#include "src/core/hub/GameManager.h"

#include "src/base/AppConfig.h"
#include "src/net/APIHandler.h"
#include "src/base/MainThreadQueue.h"

#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/Preferences.h"
#include "engine/formats/ZipExtraction.h"
#include "engine/tasks/BackgroundJob.h"
#include "src/net/NetworkCheck.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/log/Log.h"

#include <filesystem>
#include <utility>

namespace game {

namespace {

constexpr char AVATAR_ARCHIVE[] = "avatarimages.zip";
constexpr char AVATAR_TIMESTAMP_KEY[] = "avatarTimestamp";

std::filesystem::path AvatarArchivePath() {
    return std::filesystem::path(engine::DeviceFolders::TemporaryCache()) / AVATAR_ARCHIVE;
}

}  // namespace

void GameManager::DownloadAvatarImages() {
    if (isAvatarsAPICalled || !apiHandler) return;
    isAvatarsAPICalled = true;
    const std::string stored = engine::Preferences::Instance().GetString(AVATAR_TIMESTAMP_KEY, "0");
    apiHandler->GetProfilePics([self = engine::Ref(this), stored](bool success, std::vector<AvatarDataResponseModel> list) {
        MainThreadQueue::Enqueue([self, stored, success, list = std::move(list)] {
            if (!self || !success || list.empty() || !self->apiHandler) return;
            const std::string version = list.front().updated_date_time;
            if (version == stored) return;
            // A changed archive replaces the older copy the cache may still hold.
            std::error_code ec;
            std::filesystem::remove(AvatarArchivePath(), ec);
            // The archive is no image: it comes through the file download, not the image cache.
            self->apiHandler->Download(list.front().avatar_cloud_url, engine::DeviceFolders::TemporaryCache(),
                                       AVATAR_ARCHIVE, [self, version](bool) {
                                           if (!self) return;
                                           engine::StartCoroutine(*self, self->AvatarExtraction(version));
                                       });
        });
    });
}

engine::Task GameManager::AvatarExtraction(std::string version) {
    const AppConfig* config = AppConfig::Instance();
    const std::filesystem::path folder = config ? config->ProfilePicsPath() : std::string();
    if (config && !config->IsArchiveFolder(folder.string())) {
        engine::Log::Warning("GameManager", "the avatar archive: the pictures folder is not a folder of its own; not extracted");
    } else if (config) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(folder, ec)) {
            std::filesystem::remove(folder, ec);
            std::filesystem::create_directories(folder, ec);
        }
        if (std::filesystem::exists(AvatarArchivePath(), ec)) {
            // On a worker, so that a large archive does not hold up the frames.
            const auto job = engine::BackgroundJob<engine::ZipExtractResult>::Start(
                [archive = AvatarArchivePath(), folder] { return engine::ExtractZipFile(archive, folder); });
            const engine::Until extracted{[job] { return job->Done(); }};
            co_await extracted;
            const engine::ZipExtractResult& result = job->Result();
            for (const auto& entry : result.skipped)
                engine::Log::Warning("GameManager", "the avatar archive: entry skipped: " + entry.name + " (" + entry.reason + ")");
            // The version is kept only once its images are in place, so a failed run tries again.
            if (result.readWhole && result.failed.empty()) {
                auto& preferences = engine::Preferences::Instance();
                preferences.SetString(AVATAR_TIMESTAMP_KEY, version);
                preferences.Save();
            }
        }
    }
    co_await engine::NextFrame{};
}

void GameManager::DownloadFile(const std::string& URL, const std::string& FilePath, const std::string& FileName,
                               engine::GameObject* spinnerParent, SpriteCallback callback) {
    if (URL.empty() || !apiHandler) {
        if (callback) callback(nullptr);
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(FilePath, ec);
    const bool cached = std::filesystem::exists(std::filesystem::path(FilePath) / FileName, ec);
    if (!cached && !NetworkCheck::DeviceReachability().IsReachable()) {
        if (callback) callback(nullptr);
        return;
    }
    engine::Ref<engine::GameObject> spinner;
    if (spinnerParent && !cached && !spinnerParent->FindChild("Loading_new_Animation(Clone)")) {
        spinner = engine::Resources::Instantiate(apiLoadingBar, spinnerParent);
        if (spinner) spinner->SetName("Loading_new_Animation(Clone)");
    }
    if (!callback && spinner) {
        engine::Destroy(spinner.get());
        spinner = nullptr;
    }
    engine::StartCoroutine(
        *this, apiHandler->DownloadImage(URL, FilePath, FileName,
                                         [callback = std::move(callback), spinner](std::optional<engine::Sprite> sprite) {
                                             if (!callback) return;
                                             callback(sprite ? std::make_shared<engine::Sprite>(std::move(*sprite))
                                                             : nullptr);
                                             if (spinner) engine::Destroy(spinner.get());
                                         }));
}

}  // namespace game
