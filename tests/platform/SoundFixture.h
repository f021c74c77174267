#pragma once

#include "src/platform/ATSoundManager.h"

#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/Preferences.h"
#include "engine/device/ScratchFolder.h"
#include "engine/media/NullAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// A silent 16-bit mono WAV file of the given length.
inline std::string WavFile(float seconds) {
    const auto little32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    };
    const auto little16 = [](std::uint16_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    constexpr std::uint32_t RATE = 8000;
    const std::string format =
        little16(1) + little16(1) + little32(RATE) + little32(RATE * 2) + little16(2) + little16(16);
    const std::string samples(static_cast<std::size_t>(seconds * RATE) * 2, '\0');
    const std::string chunks = "fmt " + little32(static_cast<std::uint32_t>(format.size())) + format + "data" +
                               little32(static_cast<std::uint32_t>(samples.size())) + samples;
    return "RIFF" + little32(static_cast<std::uint32_t>(chunks.size() + 4)) + "WAVE" + chunks;
}

// A world at 10 frames a second with the recording audio backend ticked every frame, the
// preferences in a scratch folder, and sound switched on.
class SoundFixture : public ::testing::Test {
protected:
    // In the constructor, so that fixtures may load clips in member initialisers.
    SoundFixture() {
        engine::DeviceFolders::SetPersistent(folder.File("data"));
        engine::Preferences::Instance().DeleteAll();
        auto backend = std::make_unique<engine::NullAudioBackend>();
        audio = backend.get();
        engine::AudioBackend::SetCurrent(std::move(backend));
        _tick = world.AddFrameHook(engine::FramePhase::EarlyUpdate, [this] { audio->Update(world.clock().deltaTime); });
    }
    ~SoundFixture() override {
        _tick = {};
        engine::AudioBackend::SetCurrent(nullptr);
        engine::Preferences::Instance().DeleteAll();
        engine::Preferences::Instance().Save();  // while its folder is still there
        engine::DeviceFolders::SetPersistent("");
    }

    std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
        return audio->LoadClip(folder.Write(name + ".wav", WavFile(seconds)));
    }
    SoundSource& Source(const std::string& name) {
        return engine::GameObject::Create(name).AddComponent<SoundSource>();
    }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) world.Step(0.1f);
    }
    void SetSound(int value) { engine::Preferences::Instance().SetInt("Sound", value); }

    // The clip names of the plays (or stops) recorded so far.
    std::vector<std::string> Heard(engine::AudioAction action = engine::AudioAction::Play) const {
        std::vector<std::string> names;
        for (const auto& record : audio->Records())
            if (record.action == action) names.push_back(std::filesystem::path(record.clip).stem().string());
        return names;
    }

    engine::testing::ScratchFolder folder;
    engine::World world;
    engine::NullAudioBackend* audio = nullptr;

private:
    engine::Subscription _tick;
};

}  // namespace game::testing
