/*
 * Fetches the spin wheel's data, keeps it in mSpinsData and opens the wheel from there. One fetch
 * serves three purposes: at start it runs without a spinner and preloads the reward images, on a
 * tap it opens the wheel, and on a reload it just replaces the data. LoadSpinWheel opens straight
 * from held data and fetches only when there is none. OpenSpinWheel and PreloadWheelImages do
 * nothing until mSpinsData is set.
 */
#include "src/home/screen/HomeView.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/MediaCache.h"
#include "src/home/spin/SpinWheelPanel.h"
#include "src/net/APIHandler.h"
#include "src/home/HomeAPI.h"

#include "engine/device/DeviceFolders.h"

#include <filesystem>

namespace game {

namespace {

constexpr std::size_t WHEEL_SEGMENTS = 8;
// Starts with a slash because it is appended directly to the cache path.
constexpr char WHEEL_IMAGES_FOLDER[] = "/TBImages";

// Keeps what follows the last slash, query included: "a/b/pack.png?v=2" gives "pack.png?v=2". A
// url without a slash comes back whole.
std::string FileNameWithQuery(const std::string& url) {
    const auto slash = url.find_last_of('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace

void HomeView::FetchWheelData(WheelFetch purpose) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    // Captured by the reply too, so that Stop runs only where Start did.
    const bool spinner = purpose != WheelFetch::AtStart;
    if (spinner) _spinner.Start(TopCanvas());
    HomeAPI(api).GetSpinWheelData([self = engine::Ref<HomeView>(this), purpose, spinner](bool ok, std::optional<WheelsData> data) {
        MainThreadQueue::Enqueue([self, ok, purpose, spinner, data = std::move(data)]() mutable {
            if (!self) return;
            if (spinner) self->_spinner.Stop();
            if (!ok || !data) return;
            // Reached only on success, so a failed fetch keeps the data already held.
            self->mSpinsData = std::move(data);
            if (purpose == WheelFetch::ToOpen) self->OpenSpinWheel();
            if (purpose == WheelFetch::AtStart) self->PreloadWheelImages();
        });
    });
}

void HomeView::LoadSpinWheel() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // Without a user, or with on_boarding_v2 at 0, the tap is ignored before its sound plays.
    if (!user || user->on_boarding_v2 == 0) return;
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    if (mSpinsData) return OpenSpinWheel();
    FetchWheelData(WheelFetch::ToOpen);
}

void HomeView::OpenSpinWheel() {
    UIManager* ui = UIManager::Instance();
    if (!ui || !mSpinsData) return;
    // Both wheels need exactly WHEEL_SEGMENTS entries; if either has 7 or 9, the alert shows and
    // no panel is created.
    if (mSpinsData->regular.spin_wheel_data.size() != WHEEL_SEGMENTS ||
        mSpinsData->vip.spin_wheel_data.size() != WHEEL_SEGMENTS) {
        if (ui->alertViewController())
            ui->alertViewController()->CreateAlert("INFORMATION", "SPIN WHEEL NOT AVAILABLE NOW. PLEASE TRY AGAIN LATER",
                                                   AlertType::Information, {"OK"}, {});
        return;
    }
    engine::GameObject* panel = ui->CreateSubScreen(SPIN_WHEEL_PATH, 0, true);
    spinWheel = panel ? panel->GetComponent<SpinWheelPanel>() : nullptr;
    if (spinWheel) spinWheel->LoadWheelData(*mSpinsData, this);
}

void HomeView::PreloadWheelImages() const {
    if (!mSpinsData) return;
    const std::string folder = engine::DeviceFolders::TemporaryCache() + WHEEL_IMAGES_FOLDER;
    for (const Spins* wheel : {&mSpinsData->regular, &mSpinsData->vip}) {
        for (const WheelRewardsData& segment : wheel->spin_wheel_data) {
            const CommonRewardType kind = segment.RewardType();
            // Packs use the full image and cards the thumbnail. Other rewards get an empty url and
            // are skipped below.
            const std::string url = kind == CommonRewardType::Pack    ? segment.image_url
                                    : kind == CommonRewardType::Cards ? segment.thumb_image_url
                                                                      : std::string();
            if (url.empty()) continue;
            const std::string name = FileNameWithQuery(url);
            std::error_code ec;
            // With ec, a path that cannot be looked up counts as absent instead of throwing, so
            // the download is still tried.
            if (std::filesystem::exists(folder + "/" + name, ec)) continue;
            MediaCache::Current().DownloadFile(url, folder, name, nullptr, {});
        }
    }
}

}  // namespace game
