/*
 * Fetches the pack's pictures and then puts the reveal on screen. StartPackReveal gathers
 * everything in one shared PackReveal and chains two downloads, the bottom picture and then the
 * top one; the second callback calls Launch, which instantiates the template and hands the data to
 * its handler. If the owner has gone or no handler can be had, the spinner is stopped and started
 * is not called.
 */
#include "src/store/reveal/PackRevealStart.h"

#include "src/base/UrlFileName.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/Spinner.h"
#include "src/store/reveal/StorePackAnimationHandler.h"

#include "engine/core/Ref.h"
#include "engine/device/DeviceFolders.h"
#include "engine/resources/Resources.h"

#include <filesystem>
#include <memory>

namespace game {

namespace {

// Shared by both download callbacks, which can outlive the call; pack is therefore a copy and not
// the caller's reference.
struct PackReveal {
    std::vector<Card> cards;
    PackDetail pack;
    int expireSeconds = 0;
    std::function<void()> started;
    std::shared_ptr<engine::Sprite> full;
};

// Moves the cards out of reveal, so it can run only once for each PackReveal.
void Launch(PackReveal& reveal, std::shared_ptr<engine::Sprite> strip) {
    GameServices::Current().PlaySound(ESoundEffect::pack_Purchase);
    SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
    // A missing scene, canvas or component all end in a null handler, so one test below covers
    // them.
    engine::GameObject* object =
        scene && scene->topCanvas ? engine::Resources::Instantiate(StorePackAnimationHandler::PATH, scene->topCanvas.get()) : nullptr;
    auto* handler = object ? object->GetComponent<StorePackAnimationHandler>() : nullptr;
    if (!handler) return Spinner::Current().Stop();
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
    // With an error_code, remove does not throw, and a file that is not there counts as no error.
    std::filesystem::remove(packFolder + "/" + pack._id + "_b", error);
    std::filesystem::remove(packFolder + "/" + pack._id + "_t", error);
    auto reveal = std::make_shared<PackReveal>(PackReveal{std::move(cards), pack, expireSeconds, std::move(started), nullptr});
    // Runs over reveal->cards because the parameter has been moved from, and before the chain
    // below, whose end empties that vector. Nothing waits for these downloads; a card without a
    // file name or with its file already on disk is skipped.
    for (const Card& card : reveal->cards) {
        const std::string name = FileNameOf(card.thumb_image_url);
        if (name.empty() || std::filesystem::exists(cache + "/TBImages/" + name, error)) continue;
        MediaCache::Current().DownloadFile(card.thumb_image_url, cache + "/TBImages", name, nullptr, nullptr);
    }
    engine::Ref<engine::Object> alive(&owner);
    MediaCache::Current().DownloadFile(pack.abs_pack_bottom_image_url, packFolder, pack._id + "_b", nullptr,
                      [alive, reveal, packFolder](std::shared_ptr<engine::Sprite> full) {
                          // Tested again in the inner callback, since the owner can go during
                          // either download.
                          if (!alive) return Spinner::Current().Stop();
                          reveal->full = std::move(full);
                          MediaCache::Current().DownloadFile(reveal->pack.abs_pack_top_image_url, packFolder, reveal->pack._id + "_t", nullptr,
                                              [alive, reveal](std::shared_ptr<engine::Sprite> strip) {
                                                  if (!alive) return Spinner::Current().Stop();
                                                  Launch(*reveal, std::move(strip));
                                              });
                      });
}

}  // namespace game
