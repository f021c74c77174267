/*
 * Derives a cache file name from a picture's URL and downloads the picture under that name through
 * MediaCache.
 */
#include "src/cardhunter/CardHunterPictures.h"

#include "src/core/services/MediaCache.h"
#include "src/ui/RemoteImageBehaviour.h"

namespace game {

std::string CardHunterPictureName(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, keeping the whole path;
    // "a/card.png?v=2" gives "card.png".
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (name == "." || name == "..") return "";
    return name;
}

void DownloadCardHunterPicture(const std::string& url, std::function<void(std::shared_ptr<engine::Sprite>)> done) {
    const std::string name = CardHunterPictureName(url);
    if (name.empty()) {
        if (done) done(nullptr);
        return;
    }
    MediaCache::Current().DownloadFile(url, RemoteImageBehaviour::CacheFolder(), name, nullptr, std::move(done));
}

}  // namespace game
