/*
 * Looks a sound up by name and loads it, or makes a silent clip when no file is found.
 */
#include "src/platform/SoundClipLoader.h"

#include "engine/media/AudioBackend.h"
#include "engine/resources/Resources.h"

namespace game {

std::shared_ptr<engine::AudioClip> SoundClipLoader::Load(const std::string& name) {
    const std::string path = "sounds/" + name;
    if (const auto file = engine::Resources::FindAsset(path, {".wav", ".ogg"})) {
        return engine::AudioBackend::Current().LoadClip(*file);
    }
    // The path here has no extension, as in sounds/button_tap.
    return std::make_shared<engine::AudioClip>(path, 0.0f);
}

}  // namespace game
