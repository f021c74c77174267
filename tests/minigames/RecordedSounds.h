#pragma once

#include "src/platform/ATSoundManager.h"
#include "src/platform/PlaySoundManager.h"

#include "engine/media/NullAudioBackend.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// The app's sound catalogue playing into a recording backend of its own, so that a screen's
// test hears which effects play and when. Clips without a file are silent and keep their
// effect's name, which is what the records give back.
class RecordedSounds {
public:
    RecordedSounds() {
        auto backend = std::make_unique<engine::NullAudioBackend>();
        _audio = backend.get();
        engine::AudioBackend::SetCurrent(std::move(backend));
        catalogue.LoadClips();
    }
    ~RecordedSounds() { engine::AudioBackend::SetCurrent(nullptr); }
    RecordedSounds(const RecordedSounds&) = delete;
    RecordedSounds& operator=(const RecordedSounds&) = delete;

    // The effects played since the last Clear, oldest first.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& record : _audio->Records())
            if (record.action == engine::AudioAction::Play) names.push_back(std::filesystem::path(record.clip).stem().string());
        return names;
    }
    long Times(const std::string& effect) const {
        const auto played = Played();
        return std::count(played.begin(), played.end(), effect);
    }
    void Clear() { _audio->ClearRecords(); }

    ATSoundManager player;
    PlaySoundManager catalogue{player};

private:
    engine::NullAudioBackend* _audio = nullptr;
};

}  // namespace game::testing
