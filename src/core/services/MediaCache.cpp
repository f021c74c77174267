/*
 * Gives screens their pictures by passing each request to the hub set by Attach. When no hub is
 * attached, each picture request that takes a SpriteCallback answers null straight away, sprite
 * getters return null, and Art and AllTeams return shared empty objects. CreateSprite is static
 * and goes to HubMediaCache, so it works without a hub.
 */
#include "src/core/services/MediaCache.h"

#include "src/core/hub/GameManager.h"
#include "src/core/mediacache/HubMediaCache.h"

#include "engine/ui/PerWorld.h"

namespace game {

namespace {

// Art returns a reference, so the empty value must outlive the call; a static does, where a local
// would dangle.
const HubArt& NoArt() {
    static const HubArt none;
    return none;
}

// No picture comes while no hub runs: the callback (may be empty) hears so at once.
void Answer(const MediaCache::SpriteCallback& callback) {
    // Calling an empty std::function throws, hence the test. The callback runs inside the caller's
    // own request, so it must be ready before that request returns.
    if (callback) callback(nullptr);
}

// A static for the same reason as NoArt: AllTeams hands out a reference to it.
const std::vector<TeamDetailsModel>& NoTeams() {
    static const std::vector<TeamDetailsModel> none;
    return none;
}
}  // namespace

MediaCache::MediaCache(engine::World&) {}

MediaCache& MediaCache::Current() { return engine::detail::CurrentOf<MediaCache>(); }

std::shared_ptr<engine::Sprite> MediaCache::CreateSprite(const std::string& folder, const std::string& name) {
    return HubMediaCache::CreateSprite(folder, name);
}

void MediaCache::DownloadFile(const std::string& URL, const std::string& FilePath, const std::string& FileName,
                              engine::GameObject* spinnerParent, SpriteCallback callback) {
    // The return matters: it keeps the null _hub from being used below and the callback from being
    // run twice.
    if (!_hub) return Answer(callback);
    _hub->DownloadFile(URL, FilePath, FileName, spinnerParent, std::move(callback));
}

void MediaCache::GetTeamLogo(const std::string& teamId, const SpriteCallback& callback) const {
    if (!_hub) return Answer(callback);
    _hub->GetTeamLogo(teamId, callback);
}

void MediaCache::GetTeamHelmet(const std::string& teamId, const SpriteCallback& callback) const {
    if (!_hub) return Answer(callback);
    _hub->GetTeamHelmet(teamId, callback);
}

void MediaCache::GetProfilePic(const std::string& URL, bool isMyAccount, SpriteCallback callback) {
    if (!_hub) return Answer(callback);
    _hub->GetProfilePic(URL, isMyAccount, std::move(callback));
}

void MediaCache::SetProfilePic(const std::string& URL, ESocialNetworkType network, SpriteCallback callback) {
    if (!_hub) return Answer(callback);
    _hub->SetProfilePic(URL, network, std::move(callback));
}

// Unlike the picture requests, this does not call done when no hub is attached.
void MediaCache::DownloadAvatarImages(std::function<void(bool)> done) {
    if (_hub) _hub->DownloadAvatarImages(std::move(done));
}

void MediaCache::AskAvatarsAgain() {
    if (_hub) _hub->AskAvatarsAgain();
}

std::string MediaCache::AvatarBucketUrl() const { return _hub ? _hub->AvatarBucketUrl() : std::string(); }

const std::vector<TeamDetailsModel>& MediaCache::AllTeams() const { return _hub ? _hub->AllTeams() : NoTeams(); }

const HubArt& MediaCache::Art() const { return _hub ? _hub->Art() : NoArt(); }

// Null without a hub, so callers need to test the sprite before using it.
std::shared_ptr<engine::Sprite> MediaCache::GetRewardSprite(int value) const {
    return _hub ? _hub->GetRewardSprite(value) : nullptr;
}

std::shared_ptr<engine::Sprite> MediaCache::GetRewardSprite(CommonRewardType type) const {
    return _hub ? _hub->GetRewardSprite(type) : nullptr;
}

std::shared_ptr<engine::Sprite> MediaCache::GetModuleSprite(const std::string& activity) const {
    return _hub ? _hub->GetModuleSprite(activity) : nullptr;
}

// Keeps a reference to the hub, not a copy; Detach must clear it when the hub stops serving this
// world.
void MediaCache::Attach(GameManager& hub) { _hub = &hub; }

void MediaCache::Detach() { _hub = nullptr; }

}  // namespace game
