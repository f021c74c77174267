/*
 * Shows a picture at once, then replaces it with a looping video played from a local file. A
 * cached file plays directly; otherwise it is downloaded first and played a frame after it is
 * stored. The picture gives way only when the player reports that it has started.
 */
#include "src/collection/bigcard/StreamVideo.h"

#include "src/core/GameServices.h"
#include "src/net/APIHandler.h"
#include "src/ui/RemoteImageBehaviour.h"

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"

#include <filesystem>

namespace game {

namespace {

engine::Task PlayAfterFrame(engine::Ref<StreamVideo> self, std::function<void()> play) {
    // The component may be gone by the next frame, so it is tested again before play uses it.
    co_await engine::NextFrame{};
    if (self) play();
}

}  // namespace

void StreamVideo::StartStreaming(const std::string& video_url, std::shared_ptr<engine::Texture> default_texture) {
    if (image) image->SetTexture(std::move(default_texture));
    const auto name = RemoteImageBehaviour::CacheFileName(video_url);
    if (!name) return;
    const std::string folder = RemoteImageBehaviour::CacheFolder();
    pathToFile = folder + "/" + *name;
    // With an error code exists does not throw, and a failed check counts as a missing file, which
    // leads to the download.
    std::error_code ec;
    if (std::filesystem::exists(pathToFile, ec)) return PlayFile();
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    api->Download(video_url, folder, *name, [self = engine::Ref(this)](bool stored) {
        if (!self || !stored) return;  // a failed fetch keeps the card's picture
        engine::StartCoroutine(*self, PlayAfterFrame(self, [self] { self->PlayFile(); }));
    });
}

void StreamVideo::PlayFile() {
    if (!player) {
        player = gameObject().GetComponent<engine::VideoPlayer>();
        if (!player) player = &gameObject().AddComponent<engine::VideoPlayer>();
    }
    player->playOnAwake = false;
    player->isLooping = true;
    player->url = pathToFile;
    // Subscribed before Play so that the start cannot be missed.
    _started = player->started.Subscribe([this](engine::VideoPlayer&) { OnPrepared(); });
    player->Play();
}

void StreamVideo::OnPrepared() {
    // One start is enough: the subscription ends here, before the player's texture replaces the
    // picture.
    _started.Release();
    if (image && player) image->SetTexture(player->texture());
}

}  // namespace game
