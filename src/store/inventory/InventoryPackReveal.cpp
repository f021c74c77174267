/*
 * Downloads the two images of a pack and then opens the reveal with them and the pack's cards.
 * Start puts what the reveal needs into one shared Pending, fetches the bottom image, and from its
 * callback the top one, so Reveal runs after both have answered. Card thumbnails are requested
 * alongside, and nothing waits for them.
 */
#include "src/store/inventory/InventoryPackReveal.h"

#include "src/base/UrlFileName.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/Spinner.h"
#include "src/store/reveal/StorePackAnimationHandler.h"

#include "engine/device/DeviceFolders.h"
#include "engine/resources/Resources.h"

#include <filesystem>
#include <memory>
#include <utility>

namespace game {

namespace {

// What the two downloads hand on to the reveal.
struct Pending {
    std::vector<Card> cards;
    std::function<void()> removeFromList;
    std::function<void()> onEnd;
    // A Ref, because the parent may be destroyed while the images are loading.
    engine::Ref<engine::GameObject> parent;
    std::shared_ptr<engine::Sprite> bottom;
};

void Reveal(const std::shared_ptr<Pending>& pending, std::shared_ptr<engine::Sprite> top) {
    engine::GameObject* reveal = pending->parent ? engine::Resources::Instantiate(InventoryPackReveal::REVEAL_PATH,
                                                                                 pending->parent.get())
                                                 : nullptr;
    auto* handler = reveal ? reveal->GetComponent<StorePackAnimationHandler>() : nullptr;
    // With the parent gone or no handler on the reveal, nothing takes over, so the spinner started
    // in Start is stopped here.
    if (!handler) {
        Spinner::Current().Stop();
        return;
    }
    // The cards and callbacks are moved out, so a Pending serves one reveal only.
    handler->SetPackImages(pending->bottom, std::move(top), std::move(pending->cards), "Purchase", 0, true,
                           std::move(pending->onEnd), std::move(pending->removeFromList));
}

}  // namespace

void InventoryPackReveal::Start(std::vector<Card> cards, const PackDetail& pack, engine::GameObject& parent,
                                std::function<void()> removeFromList, std::function<void()> onEnd) {
    auto pending = std::make_shared<Pending>();  // shared by the two downloads
    pending->cards = std::move(cards);
    pending->removeFromList = std::move(removeFromList);
    pending->onEnd = std::move(onEnd);
    pending->parent = &parent;
    const std::string cache = engine::DeviceFolders::TemporaryCache();
    const std::string packFolder = cache + "/PackImages";
    std::error_code error;
    // Old copies of both images are deleted first; a pack with id p7 has p7_b and p7_t. The error
    // code keeps a missing file from throwing.
    std::filesystem::remove(packFolder + "/" + pack._id + "_b", error);
    std::filesystem::remove(packFolder + "/" + pack._id + "_t", error);
    for (const Card& card : pending->cards) {
        const std::string name = FileNameOf(card.thumb_image_url);
        // Skips thumbnails without a file name and those already on disk. If the check itself
        // fails, exists returns false and the download is tried.
        if (name.empty() || std::filesystem::exists(cache + "/TBImages/" + name, error)) continue;
        MediaCache::Current().DownloadFile(card.thumb_image_url, cache + "/TBImages", name, nullptr, nullptr);
    }
    Spinner::Current().Start(parent);
    // Copied, because pack is a reference and may be gone when the first callback runs.
    const std::string topUrl = pack.abs_pack_top_image_url;
    const std::string topName = pack._id + "_t";
    MediaCache::Current().DownloadFile(pack.abs_pack_bottom_image_url, packFolder, pack._id + "_b", nullptr,
                      [pending, packFolder, topUrl, topName](std::shared_ptr<engine::Sprite> bottom) {
                          pending->bottom = std::move(bottom);
                          MediaCache::Current().DownloadFile(topUrl, packFolder, topName, nullptr,
                                              [pending](std::shared_ptr<engine::Sprite> top) { Reveal(pending, std::move(top)); });
                      });
}

}  // namespace game
