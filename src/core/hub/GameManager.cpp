/*
 * Runs the hub's life: it claims the single instance, wires the shared services to it on waking,
 * counts the daily reward down each frame and undoes the wiring on destruction. Awake settles
 * which copy is the hub. A later copy marks itself a duplicate, and Start, Update and OnDestroy
 * return at once for it, so it does not disturb the services the first one attached.
 */
#include "src/core/hub/GameManager.h"
#include "src/core/services/ChatService.h"
#include "src/core/services/CollectionCache.h"
#include "src/core/services/AppStart.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/Session.h"
#include "src/core/services/Spinner.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/TimeStamps.h"
#include "src/core/analytics/EngagementServices.h"
#include "src/core/services/ChatSession.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/core/seams/VipStatus.h"
#include "src/core/mediacache/HubCollectionCache.h"
#include "src/core/mediacache/HubMediaCache.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/permissions/PermissionServices.h"
#include "src/net/APIHandler.h"
#include "src/net/NetServices.h"
#include "src/platform/PlaySoundManager.h"

#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/Preferences.h"

namespace game {

namespace {

GameManager* Hub() { return GameManager::GetInstance(); }

// The services other parts of the app ask of the hub; each looks the hub up when called.
void FillServiceHooks(GameManager& hub) {
    NetServices::Logout = [] {
        if (GameManager* h = Hub()) h->Logout();
    };
    NetServices::IsLoaderIsRunning = [] { return Spinner::Current().IsRunning(); };
    NetServices::StartLoadingSpinner = [](engine::GameObject& parent) { Spinner::Current().Start(parent); };
    NetServices::StopLoadingSpinner = [] { Spinner::Current().Stop(); };

    PermissionServices::PermissionCallBack = [](bool granted) {
        if (GameManager* h = Hub()) h->PermissionCallBack(granted);
    };
    PermissionServices::CheckAndAskForPermission = [] {
        if (GameManager* h = Hub()) h->CheckAndAskForPermission();
    };
    PermissionServices::GoToAppDetails = [] {
        if (GameManager* h = Hub()) h->GoToAppDetails();
    };

    EngagementServices::HasDeepLinkManager = [] { return Hub() && Offered<PayloadRouter>() != nullptr; };
    EngagementServices::SetPayLoadData = [](std::string payload) {
        if (GameManager* h = Hub()) h->SetPendingPayload(std::move(payload));
    };
    EngagementServices::GameFinishLoading = [] {
        if (GameManager* h = Hub()) h->GameFinishLoading();
    };

    auto& navigation = NavigationServices::Current();
    // Read once here, not at call time like the hooks, so Awake must have made the sound manager
    // first.
    navigation.soundManager = hub.Sounds();
    navigation.StartGame = [] {
        if (GameManager* h = Hub()) h->StartGame();
    };
    navigation.isUserVIPEnabled = [] { return VipStatus::IsVip(); };
    navigation.GetUpdatedUserDetails = [](std::function<void()> done) {
        GameManager* h = Hub();
        if (!h || !h->Data()) return done();
        h->Data()->GetUpdatedUserDetails(false, [done](std::optional<UserDetailsResponseModel>) { done(); });
    };
    navigation.DownloadFile = [](const std::string& url, std::function<void(std::shared_ptr<engine::Sprite>)> done) {
        GameManager* h = Hub();
        if (!h) return done(nullptr);
        // The cached file is named by what follows the last slash: "a/b/pic.png" gives "pic.png".
        // With no slash, npos + 1 wraps to 0 and the whole string is used.
        h->DownloadFile(url, engine::DeviceFolders::TemporaryCache(), url.substr(url.find_last_of('/') + 1), nullptr,
                        std::move(done));
    };
}

}  // namespace

// Each service attached here is let go in DetachServices, so a new one needs a line in both.
void GameManager::AttachServices() {
    Spinner::Current().SetEnabled(true);
    Session::Current().Attach(*this);
    AppStart::Current().Attach(*this);
    PopUps::Current().Attach(*this);
    MediaCache::Current().Attach(*this);
    CollectionCache::Current().Attach(*this);
}

void GameManager::DetachServices() {
    Spinner::Current().SetEnabled(false);
    Session::Current().Detach();
    AppStart::Current().Detach();
    PopUps::Current().Detach();
    MediaCache::Current().Detach();
    CollectionCache::Current().Detach();
}

GameManager::GameManager()
    : mediaCache(std::make_unique<HubMediaCache>(*this)), collectionCache(std::make_unique<HubCollectionCache>(*this)) {}
GameManager::~GameManager() = default;

GameManager* GameManager::GetInstance() {
    if (_Instance) return _Instance.get();
    if (!engine::World::Exists()) return nullptr;
    for (GameManager* found : engine::GameObject::FindObjectsOfType<GameManager>(true)) {
        // A duplicate can still be found before its destruction takes effect, and caching it would
        // hide the real hub.
        if (found->_isDuplicate) continue;
        _Instance = found;
        return found;
    }
    return nullptr;
}

void GameManager::Awake() {
    if (_Instance && _Instance.get() != this) {
        // The first scene loaded again: the hub of the first load stays.
        _isDuplicate = true;
        // The flag is raised before this call because OnDestroy reads it; without it, this copy's
        // end would detach the live hub's services.
        engine::Destroy(gameObject());
        return;
    }
    _Instance = this;
    if (!gameObject().parent()) engine::DontDestroyOnLoad(gameObject());
    if (!soundManager) soundManager = std::make_unique<PlaySoundManager>();
    StoragePermission();
    // The two handlers may still be empty here, so the members' addresses are passed instead of
    // their current values.
    GameServices::Current().Attach(&apiHandler, &dataHandler, &soundManager);
    AttachServices();
    FillServiceHooks(*this);
}

void GameManager::Start() {
    if (_isDuplicate) return;
    auto& preferences = engine::Preferences::Instance();
    // Only a missing key gets the default, so a stored 0 survives the next start.
    if (!preferences.HasKey("Sound")) preferences.SetInt("Sound", 1);
    if (!preferences.HasKey("Music")) preferences.SetInt("Music", 1);
}

void GameManager::Update() {
    if (_isDuplicate) return;
    CountDailyReward();
}

void GameManager::CountDailyReward() {
    timeDelta += engine::World::Current().clock().deltaTime;
    // Whole seconds are counted and the rest kept, so that frames of any length tick once a
    // second on average.
    while (timeDelta >= 1.0) {
        // A frame of 2.5 seconds ticks twice and keeps 0.5. The time is used up even while no
        // status is held, so one set later does not get a burst of old ticks.
        timeDelta -= 1.0;
        if (!dailyRewardStatus) continue;
        if (dailyRewardStatus->isClaimOn && dailyRewardStatus->remainingTime.h <= 0 &&
            dailyRewardStatus->remainingTime.m <= 0 && dailyRewardStatus->remainingTime.s == 0) {
            timeDelta = 0;  // nothing left to count
            break;
        }
        DailyRewardTick(*dailyRewardStatus);
    }
}

// Borrows as a clock does: 1:00:00 takes s to -1, finds no minutes, and becomes 0:59:59. The claim
// opens one tick after zero is reached: 0:00:01 goes to 0:00:00, and the next call sets isClaimOn.
void GameManager::DailyRewardTick(DailyRewardsStatus& status) {
    RemainingHours& t = status.remainingTime;
    if (t.h > 0 || t.m > 0 || t.s != 0) {
        t.s -= 1;
        if (t.s < 0) {
            if (t.m > 0) {
                t.m -= 1;
                t.s = 59;
            } else if (t.h > 0) {
                t.h -= 1;
                t.m = 59;
                t.s = 59;
            }
        }
    } else {
        status.isClaimOn = true;
    }
}

void GameManager::OnDestroy() {
    if (_isDuplicate) return;
    // Comes first because GameServices was given the addresses of the members that are emptied
    // next.
    GameServices::Current().Detach();
    dataHandler.reset();
    if (apiHandler) engine::Destroy(apiHandler->gameObject());
    apiHandler = nullptr;
    ChatService::Current().DestroyChat();
    DetachServices();
    if (_Instance.get() == this) _Instance = nullptr;
}

}  // namespace game
