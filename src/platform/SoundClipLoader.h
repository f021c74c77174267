#pragma once

#include "engine/media/AudioClip.h"

#include <memory>
#include <string>

namespace game {

// Sound clips by name from assets/sounds/ (.wav or .ogg). A clip whose file is not there is
// a silent one of the same name, so that what would be heard can still be followed.
class SoundClipLoader {
public:
    static std::shared_ptr<engine::AudioClip> Load(const std::string& name);
};

}  // namespace game
