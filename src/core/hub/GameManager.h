#pragma once

#include "src/model/CommonRewardType.h"
#include "src/core/DataHandlerHub.h"
#include "src/model/RemainingTime.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/core/hub/HubTypes.h"
#include "src/core/mediacache/MediaCacheHub.h"
#include "src/core/services/MediaCache.h"
#include "src/core/navigation/SceneType.h"
#include "src/model/DailyRewardsStatus.h"
#include "src/net/TeamsZipModel.h"
#include "src/net/TokenModel.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/media/Texture.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct Card;
class APIHandler;
class DataHandler;
class HubCollectionCache;
class HubMediaCache;
class PlaySoundManager;
class SceneController;
class SceneHandler;
class StoragePermissionFlow;
class TimeStamps;

// The one object that lives for the whole run: it owns the long-lived collaborators, runs the
// start-up and its routing, counts the daily reward down, pumps the chat client, logs the
// user out and offers screens the shared services. Reached through GetInstance.
class GameManager : public engine::Behaviour, public DataHandlerHub, public MediaCacheHub {
public:
    GameManager();
    ~GameManager() override;

    // The cached instance, else the one found in the loaded scenes (then cached); null
    // before the first scene has made it.
    static GameManager* GetInstance();

    // -- Start-up: GameManagerStartup.cpp
    // Once per run; safe to repeat: collaborators are made only when absent.
    void Initialize();
    // The crash-report and push service, with its options from the settings.
    void StartCrashAndPushServices();
    void GameLaunchAPIs();
    // The login-token file exists, reads, and says isLoggedIn.
    bool IsTokenAvailable() const;
    void TokenReceived();
    // Once, when the launch scene's bar is full.
    void StartGame();
    bool IsGameLaunched() const { return isGameLaunchedSuccessfully; }
    void UpdateXP();
    // The stored login token; nothing when the file is missing or cannot be decrypted or read.
    static std::optional<TokenModel> ReadStoredToken();

    // -- The storage permission: GameManagerPermission.cpp, forwarded to the flow
    // The flow on the hub's object, made on first use; the intro screen hands it its panels
    // and its start of the game.
    StoragePermissionFlow& StoragePermission();
    void LoadPermissionPopUp();
    void OnAcceptPermissionPopUp();
    void CheckAndAskForPermission();
    void PermissionCallBack(bool granted);
    void GoToAppDetails();

    // -- Routing after the user details: GameManagerRouting.cpp
    void LoadOnboardingSteps(const UserDetailsResponseModel& user);
    bool CanLoadHome() const;
    void GameFinishLoading();
    void DeeplinkAction(bool isSuccess);

    // -- Log-out: GameManagerLogout.cpp
    void Logout();

    // -- Launch content and images: GameManagerMedia.cpp
    // The avatar archive, once per run.
    void DownloadAvatarImages(std::function<void(bool)> done = {});
    // The image at URL, cached as FilePath/FileName; callback (may be empty) gets null when
    // none arrives. A spinner copy shows under spinnerParent while an uncached file comes.
    void DownloadFile(const std::string& URL, const std::string& FilePath, const std::string& FileName,
                      engine::GameObject* spinnerParent, SpriteCallback callback) override;

    // -- The media and collection caches: GameManagerCaches.cpp (forwarded)
    static std::shared_ptr<engine::Sprite> CreateSprite(const std::string& folder, const std::string& name);
    void GetTeamLogo(const std::string& teamId, const SpriteCallback& callback) const;
    void GetTeamHelmet(const std::string& teamId, const SpriteCallback& callback) const;
    void GetProfilePic(const std::string& URL, bool isMyAccount, SpriteCallback callback);
    void SetProfilePic(const std::string& URL, ESocialNetworkType network, SpriteCallback callback);
    // The callback (may be empty) runs once: when the tree is held, or when it failed to come.
    void GetCollection(const std::string& albumId, std::function<void()> callback);
    void UpdateCollectionDataInLocal();
    void DeletCollectionData();
    // The callback (may be empty) runs once, with false when the list failed to come.
    void GetAlbum(std::function<void(bool)> callback);
    // MediaCacheHub.
    std::shared_ptr<engine::Sprite>& DummySprite() override { return art.dummy; }
    const UserDetailsResponseModel* HeldUser() override;
    void RaiseCounterPercentage() override;
    void GetAllCollectionAndGroupForAlbumId(const std::string& albumId, CollectionTreeCallback callback) override;
    void ReadCollectionAndGroupDataFromLocal(const std::string& albumId, CollectionTreeReader callback) override;
    void GetAlbums(const std::string& timeStamp, const std::string& limit, int albumFilter,
                   AlbumsCallback callback) override;


    // -- Guests and tutorials: GameManagerGuests.cpp
    bool IsRegisteredUser() const;
    void CreateOnboardingAlert();
    void OnBoardingLastStep(int stepCount);
    void PackBattleTutorialCompleted();


    // -- VIP and the daily bonus: GameManagerDailyBonus.cpp
    void EnableVIP(int seconds);
    void SetHomeVIPItem();
    void CallDailyBonusRemainingTimeAPI();
    void CallDailyBonusUpdateAPI(std::function<void(const DailyRewardsStatus&)> callback);
    // One second of the daily-reward countdown.
    static void DailyRewardTick(DailyRewardsStatus& status);

    // -- Small helpers: GameManagerHelpers.cpp
    std::shared_ptr<engine::Sprite> GetRewardSprite(int value) const;
    std::shared_ptr<engine::Sprite> GetRewardSprite(CommonRewardType type) const;
    std::shared_ptr<engine::Sprite> GetModuleSprite(const std::string& activity) const;
    // The template once loaded, on a later frame; null for an unknown path.
    void LoadTemplateAsync(const std::string& path, std::function<void(const engine::Template*)> callback);
    SceneController* GetSceneController() const;
    SceneHandler* GetSceneHandler() const;

    // -- DataHandlerHub: GameManagerHub.cpp
    APIHandler* GetAPIHandler() override;
    void InvokeUpdateXP(float delay) override;
    void PostToMainThread(std::function<void()> action) override;
    void StartCoinsAnimation(int coinsToAdd, int coinsTotalCount, bool isCoinsDeduction) override;
    void SetXPMove() override;
    void StartLevelUp(const std::optional<engine::Color>& levelColor) override;
    void SetLevelFill() override;
    void PlaySound(ESoundEffect effect) override;
    void FireAnalyticsEvent(const std::string& eventName, const nlohmann::ordered_json& parameters) override;
    void SendPushPayload(const std::string& json) const;


    // Start-up state.
    // The hub's collaborators, owned here and lent out.
    DataHandler* Data() const { return dataHandler.get(); }
    HubCollectionCache* CollectionCache() const { return collectionCache.get(); }
    const std::shared_ptr<TimeStamps>& Timestamps() const { return timestamps; }
    PlaySoundManager* Sounds() const { return soundManager.get(); }
    void SetSoundManager(std::unique_ptr<PlaySoundManager> player);
    DeepLinkState& DeepLinks() { return deepLinkManager; }
    void SetHttpClientFactory(std::function<std::unique_ptr<engine::HttpClient>()> factory);
    void SetDataHandler(std::unique_ptr<DataHandler> data);
    void SetAPIHandler(APIHandler* api);

    // The start's progress.
    bool IsInitialised() const { return isInstalize; }
    void SetGameLaunched(bool launched) { isGameLaunchedSuccessfully = launched; }
    bool IsFinishLoadingCalled() const { return isGameFinishLoadingCalled; }
    void SetFinishLoadingCalled(bool called) { isGameFinishLoadingCalled = called; }

    // The push or engagement payload waiting to be routed (JSON of Others).
    const std::string& PendingPayload() const { return payLoadData; }
    void SetPendingPayload(std::string payload) { payLoadData = std::move(payload); }
    void ClearPendingPayload() { payLoadData.clear(); }

    // What the launch downloads leave for everyone.
    const std::vector<TeamDetailsModel>& AllTeams() const { return allTeams; }
    void SetAllTeams(std::vector<TeamDetailsModel> teams) { allTeams = std::move(teams); }
    void AskAvatarsAgain() { isAvatarsAPICalled = false; }
    bool AvatarsAsked() const { return isAvatarsAPICalled; }
    // The address each avatar image is served under, from the last avatar list (empty before).
    const std::string& AvatarBucketUrl() const { return avatarBucketUrl; }

    // The daily reward's state, counted down each frame.
    const std::optional<DailyRewardsStatus>& DailyReward() const { return dailyRewardStatus; }
    void SetDailyReward(std::optional<DailyRewardsStatus> status) { dailyRewardStatus = std::move(status); }


    const HubArt& Art() const { return art; }
    HubArt& ArtToFill() { return art; }  // for the launch downloads and tests that stand in for them


protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Routing: GameManagerRouting.cpp.
    void RequestUserDetailsAtStart(TokenModel token);
    engine::Task UserDetailsAtStart(TokenModel token);
    void OnUserDetailsAtStart(bool success, std::optional<UserDetailsResponseModel> user, bool isTimeout,
                              const TokenModel& token);
    void RouteUser(const UserDetailsResponseModel& user, const TokenModel& token);
    void SwitchScene(SceneType scene);
    void ShowStartTimeoutAlert(TokenModel token);
    // Starts routing the pending payload; false when there is nothing it may route now.
    bool RoutePendingPayload();
    engine::Task AvatarExtraction(std::string version);
    engine::Task WaitForTemplate(std::shared_ptr<engine::ResourceRequest> request,
                                 std::function<void(const engine::Template*)> callback);
    void CountDailyReward();
    // The narrow services screens reach instead of the hub: on at Awake, off when it goes.
    void AttachServices();
    void DetachServices();

    bool _isDuplicate = false;
    static inline engine::Ref<GameManager> _Instance;
    bool isInstalize = false;
    bool isGameLaunchedSuccessfully = false;
    bool isGameFinishLoadingCalled = false;
    std::string payLoadData;  // the pending push or engagement payload, JSON of Others

    // Collaborators.
    std::unique_ptr<DataHandler> dataHandler;
    engine::Ref<APIHandler> apiHandler;
    DeepLinkState deepLinkManager;  // the router's launch state; the router offers PayloadRouter
    std::unique_ptr<PlaySoundManager> soundManager;  // made when the hub wakes, unless set before
    std::unique_ptr<HubMediaCache> mediaCache;
    // The collection tree and album list (allCollections, allgroups, albums, ...).
    std::unique_ptr<HubCollectionCache> collectionCache;
    // The launch downloads' stamps; shared with the launch scene's loading view.
    std::shared_ptr<TimeStamps> timestamps;
    // The REST client's transport, made by Initialize; null means the libcurl one. Tests set it.
    std::function<std::unique_ptr<engine::HttpClient>()> httpClientFactory;

    // Per-frame work.
    double timeDelta = 0;
    std::optional<DailyRewardsStatus> dailyRewardStatus;

    // Shared data held for screens.
    std::vector<TeamDetailsModel> allTeams;
    bool isAvatarsAPICalled = false;
    std::string avatarBucketUrl;
    HubArt art;
    engine::Ref<StoragePermissionFlow> _storagePermission;
    // The callbacks of the GetCollection and GetAlbum calls under way, each run once; a load
    // that fails answers them too (GameManagerCaches.cpp).
    std::shared_ptr<std::function<void()>> _collectionWaiter;
    std::shared_ptr<std::function<void(bool)>> _albumWaiter;
};

}  // namespace game
