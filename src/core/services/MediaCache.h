#pragma once

#include "src/model/CommonRewardType.h"
#include "src/net/TokenModel.h"
#include "src/net/TeamsZipModel.h"

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
struct Sprite;
}  // namespace engine

namespace game {

class GameManager;

// The pictures the hub hands out for rewards, modules and missing art.
struct HubArt {
    std::shared_ptr<engine::Sprite> dummy, transparent, box, card, coins, cover, pack, xp, vip, fumble, freeSpin,
        packPlaceholder, cardPlaceholder;
    std::vector<std::shared_ptr<engine::Sprite>> modules;  // 14, by the module table
};

// Pictures as screens get them: downloads cached as files, profile pictures, team art, the
// launch's avatars and teams, and the app's own reward and module pictures. One per world;
// while no hub runs nothing is fetched and a picture's callback gets null at once.
class MediaCache {
public:
    using SpriteCallback = std::function<void(std::shared_ptr<engine::Sprite>)>;

    explicit MediaCache(engine::World& world);
    static MediaCache& Current();

    static std::shared_ptr<engine::Sprite> CreateSprite(const std::string& folder, const std::string& name);
    // The image at URL, cached as FilePath/FileName; callback (may be empty) gets null when
    // none arrives. A spinner copy shows under spinnerParent while an uncached file comes.
    void DownloadFile(const std::string& URL, const std::string& FilePath, const std::string& FileName,
                      engine::GameObject* spinnerParent, SpriteCallback callback);
    void GetTeamLogo(const std::string& teamId, const SpriteCallback& callback) const;
    void GetTeamHelmet(const std::string& teamId, const SpriteCallback& callback) const;
    void GetProfilePic(const std::string& URL, bool isMyAccount, SpriteCallback callback);
    void SetProfilePic(const std::string& URL, ESocialNetworkType network, SpriteCallback callback);

    // The avatar archive, once per run.
    void DownloadAvatarImages(std::function<void(bool)> done = {});
    void AskAvatarsAgain();
    // The address each avatar image is served under, from the last avatar list (empty before).
    std::string AvatarBucketUrl() const;
    // The teams the launch downloads left (empty before).
    const std::vector<TeamDetailsModel>& AllTeams() const;

    // The app's own pictures (empty while no hub runs).
    const HubArt& Art() const;
    std::shared_ptr<engine::Sprite> GetRewardSprite(int value) const;
    std::shared_ptr<engine::Sprite> GetRewardSprite(CommonRewardType type) const;
    std::shared_ptr<engine::Sprite> GetModuleSprite(const std::string& activity) const;

    void Attach(GameManager& hub);
    void Detach();

private:
    engine::Ref<GameManager> _hub;
};

}  // namespace game
