/*
 * Fetches the avatar picture archive once per hub and downloads single pictures on request.
 * DownloadAvatarImages asks the server for the archive's version, skips the download when that
 * version is already in place, and otherwise downloads the zip and unpacks it in a coroutine.
 * Callers that arrive meanwhile join the running fetch, and FinishAvatars answers them together.
 * DownloadFile is separate: it shows a spinner where needed and hands the sprite to its callback.
 */
#include "src/core/hub/GameManager.h"
#include "src/core/services/Spinner.h"

#include "src/base/AppConfig.h"
#include "src/net/APIHandler.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/mediacache/HubMediaCache.h"

#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/Preferences.h"
#include "engine/formats/ZipExtraction.h"
#include "engine/tasks/BackgroundJob.h"
#include "src/net/NetworkCheck.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/log/Log.h"

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

namespace game {

namespace {

constexpr char AVATAR_ARCHIVE[] = "avatarimages.zip";
constexpr char AVATAR_TIMESTAMP_KEY[] = "avatarTimestamp";

std::filesystem::path AvatarArchivePath() {
    return std::filesystem::path(engine::DeviceFolders::TemporaryCache()) / AVATAR_ARCHIVE;
}

// One regular file is enough; subfolders alone do not count. A missing or unreadable folder sets
// ec, which ends the loop and gives false.
bool AvatarFolderHasFiles() {
    const std::string folder = HubMediaCache::AvatarPicsPath();
    if (folder.empty()) return false;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) return true;
    return false;
}

using AvatarsDone = std::function<void(bool)>;

// A hub's avatar fetch in flight and the callers waiting on it.
struct AvatarFetch {
    // A Ref turns null when the hub goes, which is how RunningFetch finds abandoned fetches.
    engine::Ref<GameManager> hub;
    std::vector<AvatarsDone> waiting;
};

// Callers are answered from the main thread's queue, never from inside the call that asked. An
// empty callback is ignored.
void Answer(AvatarsDone done, bool ok) {
    if (done) MainThreadQueue::Enqueue([done = std::move(done), ok] { done(ok); });
}

// One list shared by all hubs, so entries are matched by hub. It has no lock and must be used from
// a single thread. Pointers into it last just until the next insertion or removal.
std::vector<AvatarFetch>& AvatarFetches() {
    static std::vector<AvatarFetch> fetches;
    return fetches;
}

// The hub's fetch in flight, or null; the fetches of hubs that have gone answer false.
AvatarFetch* RunningFetch(const GameManager* hub) {
    auto& fetches = AvatarFetches();
    std::vector<AvatarFetch> gone;
    for (auto it = fetches.begin(); it != fetches.end();) {
        if (it->hub) {
            ++it;
            continue;
        }
        // Moved out before the erase, so the callers can still be answered once the list is
        // settled.
        gone.push_back(std::move(*it));
        it = fetches.erase(it);
    }
    for (AvatarFetch& fetch : gone)
        for (AvatarsDone& done : fetch.waiting) Answer(std::move(done), false);
    for (AvatarFetch& fetch : fetches)
        if (fetch.hub.get() == hub) return &fetch;
    return nullptr;
}

// Ends the hub's fetch: a failed one may be asked again.
void FinishAvatars(GameManager* hub, bool ok) {
    // A null hub means that it went during the fetch. The lookup is made for its side effect: it
    // answers false to the callers of hubs that have gone.
    if (!hub) return void(RunningFetch(nullptr));
    std::vector<AvatarsDone> waiting;
    auto& fetches = AvatarFetches();
    for (auto it = fetches.begin(); it != fetches.end(); ++it) {
        if (it->hub.get() != hub) continue;
        // The callers are moved out first because the erase destroys the entry. It also
        // invalidates the iterator, hence the break.
        waiting = std::move(it->waiting);
        fetches.erase(it);
        break;
    }
    if (!ok) hub->AskAvatarsAgain();
    for (AvatarsDone& done : waiting) Answer(std::move(done), ok);
}

}  // namespace

void GameManager::DownloadAvatarImages(std::function<void(bool)> done) {
    // Must come before the flag check: the flag is already set while a fetch runs, and a second
    // caller would be answered from a folder that is still being filled.
    if (AvatarFetch* running = RunningFetch(this)) {
        running->waiting.push_back(std::move(done));
        return;
    }
    // The fetch was made earlier and has ended, so the answer depends on what is on disk.
    if (isAvatarsAPICalled) return Answer(std::move(done), AvatarFolderHasFiles());
    if (!apiHandler) return Answer(std::move(done), false);
    isAvatarsAPICalled = true;
    // Entered before the request goes out, so the reply finds the entry and later callers can join
    // it. From here each path has to end in FinishAvatars, or the callers wait for good.
    AvatarFetches().push_back({engine::Ref<GameManager>(this), {}});
    AvatarFetches().back().waiting.push_back(std::move(done));
    const std::string stored = engine::Preferences::Instance().GetString(AVATAR_TIMESTAMP_KEY, "0");
    apiHandler->GetProfilePics([self = engine::Ref(this), stored](bool success,
                                                                       std::vector<AvatarDataResponseModel> list) {
        MainThreadQueue::Enqueue([self, stored, success, list = std::move(list)] {
            if (!self || !success || list.empty() || !self->apiHandler) return FinishAvatars(self.get(), false);
            // Kept even when the archive turns out to be unchanged.
            self->avatarBucketUrl = list.front().avatar_bucket_cloud_url;
            const std::string version = list.front().updated_date_time;
            // Both conditions are needed. With "5" stored and "5" reported, a filled folder ends
            // the fetch here, but an emptied one is downloaded again. On a first run the stored
            // value is "0".
            if (version == stored && AvatarFolderHasFiles()) return FinishAvatars(self.get(), true);
            // A changed archive replaces the older copy the cache may still hold.
            std::error_code ec;
            std::filesystem::remove(AvatarArchivePath(), ec);
            // The archive is no image: it comes through the file download, not the image cache.
            self->apiHandler->Download(list.front().avatar_cloud_url, engine::DeviceFolders::TemporaryCache(),
                                       AVATAR_ARCHIVE, [self, version](bool downloaded) {
                                           // If the hub has gone, self.get() is null and
                                           // FinishAvatars clears up after it.
                                           if (!self || !downloaded) return FinishAvatars(self.get(), false);
                                           engine::StartCoroutine(*self, self->AvatarExtraction(version));
                                       });
        });
    });
}

// Unpacks the downloaded archive and ends the fetch. The result stays false unless the extraction
// succeeds, so a missing config, an unsuitable folder or an absent archive all reach FinishAvatars
// as failures.
engine::Task GameManager::AvatarExtraction(std::string version) {
    bool extracted = false;
    const AppConfig* config = AppConfig::Instance();
    // Its own folder: an entry named like one of the user's own pictures ("fbpic") cannot replace it.
    const std::filesystem::path folder = HubMediaCache::AvatarPicsPath();
    if (config && !config->IsArchiveFolder(folder.string())) {
        engine::Log::Warning("GameManager", "the avatar archive: the avatar folder is not a folder of its own; not extracted");
    } else if (config) {
        std::error_code ec;
        // A plain file in the folder's place would block the extraction, so it is replaced by a
        // directory.
        if (std::filesystem::is_regular_file(folder, ec)) {
            std::filesystem::remove(folder, ec);
            std::filesystem::create_directories(folder, ec);
        }
        if (std::filesystem::exists(AvatarArchivePath(), ec)) {
            // On a worker, so that a large archive does not hold up the frames.
            const auto job = engine::BackgroundJob<engine::ZipExtractResult>::Start(
                [archive = AvatarArchivePath(), folder] { return engine::ExtractZipFile(archive, folder); });
            const engine::Until finished{[job] { return job->Done(); }};
            // Waits over frames until the worker is done; the result must not be read before that.
            co_await finished;
            const engine::ZipExtractResult& result = job->Result();
            for (const auto& entry : result.skipped)
                engine::Log::Warning("GameManager", "the avatar archive: entry skipped: " + entry.name + " (" + entry.reason + ")");
            // The version is kept only once its images are in place, so a failed run tries again.
            extracted = result.readWhole && result.failed.empty();
            if (extracted) {
                auto& preferences = engine::Preferences::Instance();
                preferences.SetString(AVATAR_TIMESTAMP_KEY, version);
                preferences.Save();
            }
        }
    }
    FinishAvatars(this, extracted);
    co_await engine::NextFrame{};
}

// Gives the callback a sprite, or null when there is no URL, no client, no connection for an
// uncached file, or no picture in the end.
void GameManager::DownloadFile(const std::string& URL, const std::string& FilePath, const std::string& FileName,
                               engine::GameObject* spinnerParent, SpriteCallback callback) {
    if (URL.empty() || !apiHandler) {
        if (callback) callback(nullptr);
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(FilePath, ec);
    // A file already on disk needs neither a connection nor a spinner.
    const bool cached = std::filesystem::exists(std::filesystem::path(FilePath) / FileName, ec);
    if (!cached && !NetworkCheck::DeviceReachability().IsReachable()) {
        if (callback) callback(nullptr);
        return;
    }
    engine::Ref<engine::GameObject> spinner;
    // A parent shows one spinner at a time. The new one is given exactly the name searched for
    // here, so that the next call finds it.
    if (spinnerParent && !cached && !spinnerParent->FindChild("Loading_new_Animation(Clone)")) {
        spinner = engine::Resources::Instantiate(Spinner::TEMPLATE, spinnerParent);
        if (spinner) spinner->SetName("Loading_new_Animation(Clone)");
    }
    // Without a callback the completion below returns before it reaches the spinner, so the
    // spinner has to go now.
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
                                             // Removed after the callback has run. The Ref is
                                             // checked because the spinner may already have gone,
                                             // for instance with its parent.
                                             if (spinner) engine::Destroy(spinner.get());
                                         }));
}

}  // namespace game
