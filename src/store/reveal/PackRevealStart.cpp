#include "src/store/reveal/PackRevealStart.h"

#include "src/base/UrlFileName.h"
#include "src/core/GameServices.h"
#include "src/core/hub/GameManager.h"
#include "src/core/hub/HubSpinner.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/store/reveal/StorePackAnimationHandler.h"

#include "engine/core/Ref.h"
#include "engine/device/DeviceFolders.h"
#include "engine/resources/Resources.h"

#include <filesystem>
#include <memory>

namespace game {

namespace {

struct PackReveal {
    std::vector<Card> cards;
    PackDetail pack;
    int expireSeconds = 0;
    std::function<void()> started;
    std::shared_ptr<engine::Sprite> full;
};

void Launch(PackReveal& reveal, std::shared_ptr<engine::Sprite> strip) {
    GameServices::Current().PlaySound(ESoundEffect::pack_Purchase);
    GameManager* hub = GameManager::GetInstance();
    SceneHandler* scene = hub ? hub->GetSceneHandler() : nullptr;
    engine::GameObject* object =
        scene && scene->topCanvas ? engine::Resources::Instantiate(StorePackAnimationHandler::PATH, scene->topCanvas.get()) : nullptr;
    auto* handler = object ? object->GetComponent<StorePackAnimationHandler>() : nullptr;
    if (!handler) return StopHubSpinner();
    handler->SetPackImages(reveal.full, std::move(strip), std::move(reveal.cards), "Purchase", reveal.expireSeconds, true,
                           nullptr, nullptr, reveal.pack._id);
    if (reveal.started) reveal.started();
}

}  // namespace

void StartPackReveal(engine::Object& owner, std::vector<Card> cards, const PackDetail& pack, int expireSeconds,
                     std::function<void()> started) {
    const std::string cache = engine::DeviceFolders::TemporaryCache();
    const std::string packFolder = cache + StorePackAnimationHandler::PACK_IMAGES_FOLDER;
    std::error_code error;
    std::filesystem::remove(packFolder + "/" + pack._id + "_b", error);
    std::filesystem::remove(packFolder + "/" + pack._id + "_t", error);
    auto reveal = std::make_shared<PackReveal>(PackReveal{std::move(cards), pack, expireSeconds, std::move(started), nullptr});
    GameManager* hub = GameManager::GetInstance();
    if (!hub) return Launch(*reveal, nullptr);
    for (const Card& card : reveal->cards) {
        const std::string name = FileNameOf(card.thumb_image_url);
        if (name.empty() || std::filesystem::exists(cache + "/TBImages/" + name, error)) continue;
        hub->DownloadFile(card.thumb_image_url, cache + "/TBImages", name, nullptr, nullptr);
    }
    engine::Ref<engine::Object> alive(&owner);
    hub->DownloadFile(pack.abs_pack_bottom_image_url, packFolder, pack._id + "_b", nullptr,
                      [alive, reveal, packFolder](std::shared_ptr<engine::Sprite> full) {
                          GameManager* later = GameManager::GetInstance();
                          if (!alive || !later) return StopHubSpinner();
                          reveal->full = std::move(full);
                          later->DownloadFile(reveal->pack.abs_pack_top_image_url, packFolder, reveal->pack._id + "_t", nullptr,
                                              [alive, reveal](std::shared_ptr<engine::Sprite> strip) {
                                                  if (!alive) return StopHubSpinner();
                                                  Launch(*reveal, std::move(strip));
                                              });
                      });
}

}  // namespace game
