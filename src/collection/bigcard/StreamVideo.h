#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/media/Texture.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/RawImage.h"

#include <memory>
#include <string>

namespace game {

// Plays a card's video on its front: from the image cache folder when the file is there,
// else after fetching it into that folder. The first frame shows until it plays.
class StreamVideo : public engine::Behaviour {
public:
    void StartStreaming(const std::string& video_url, std::shared_ptr<engine::Texture> default_texture);
    bool IsPlaying() const { return player && player->isPlaying(); }

    engine::Ref<engine::RawImage> image;  // set by the template
    engine::Ref<engine::VideoPlayer> player;  // added on first use
    std::string pathToFile;

private:
    void PlayFile();
    void OnPrepared();

    engine::Subscription _started;
};

}  // namespace game
