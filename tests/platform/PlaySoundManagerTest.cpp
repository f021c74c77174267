/*
 * Checks the catalogue that maps effect values to named clips and plays them through a sound
 * player on one shared source. Clips are loaded from the assets root, which points into a scratch
 * folder here, so a test decides which sound files exist. LoadClips has to run before an effect is
 * played by value, whereas an explicit clip can be played without it.
 */
#include "src/platform/PlaySoundManager.h"

#include "platform/SoundFixture.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using PlaySoundManagerStrings = std::vector<std::string>;

class PlaySoundManagerTest : public testing::SoundFixture {
protected:
    // The assets root is process-wide, so the old one is kept for TearDown to put back. The shared
    // source is set here because plays that name no source of their own fall back on it.
    void SetUp() override {
        SoundFixture::SetUp();
        _assets = engine::Resources::AssetsRoot();
        engine::Resources::SetAssetsRoot(folder.File("assets"));
        std::filesystem::create_directories(folder.File("assets/sounds"));
        catalogue.commonAudioSource = &Source("Hub");
    }
    void TearDown() override {
        engine::Resources::SetAssetsRoot(_assets);
        SoundFixture::TearDown();
    }

    // Declared before the catalogue, which is constructed from it; members are initialised in the
    // order of their declaration.
    ATSoundManager player;
    PlaySoundManager catalogue{player};

private:
    std::string _assets;
};

TEST_F(PlaySoundManagerTest, EveryEffectHasItsOwnNamedClip) {
    // The one sound file in the folder. The other effects find none and still get a clip with
    // their own name, but of zero length.
    folder.Write("assets/sounds/generic_tap.wav", testing::WavFile(0.3f));
    catalogue.LoadClips();
    std::set<std::string> names;
    // Effect values run from 0 to SOUND_EFFECT_COUNT - 1 without gaps, so an effect added without
    // a clip or a name of its own fails here.
    for (int value = 0; value < SOUND_EFFECT_COUNT; ++value) {
        const auto effect = static_cast<ESoundEffect>(value);
        const auto clip = catalogue.GetClip(effect);
        ASSERT_TRUE(clip) << value;
        EXPECT_EQ(clip->name(), SoundEffectName(effect));
        names.insert(clip->name());
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(SOUND_EFFECT_COUNT)) << "no two effects share a clip";
    EXPECT_EQ(catalogue.generic_tap, catalogue.GetClip(ESoundEffect::generic_tap));
    EXPECT_EQ(catalogue.MiniGames_OnStreak, catalogue.GetClip(ESoundEffect::MiniGames_OnStreak));
    EXPECT_NEAR(catalogue.generic_tap->length(), 0.3f, 1e-3f) << "from assets/sounds/";
    EXPECT_EQ(catalogue.level_Up->length(), 0.0f) << "no file: a silent clip";
}

TEST_F(PlaySoundManagerTest, EffectsPlayOnTheSharedSourceAndOverlapOnTemporaryOnes) {
    catalogue.LoadClips();
    catalogue.PlaySound(ESoundEffect::generic_tap);
    // Even a zero-length clip keeps the shared source busy until the next frame, so the second
    // effect goes to a temporary object.
    catalogue.PlaySound(ESoundEffect::button_tap);
    EXPECT_EQ(Heard(), (PlaySoundManagerStrings{"generic_tap", "button_tap"})) << "a missing file still plays, silently";
    EXPECT_NE(engine::GameObject::Find("Audio: button_tap"), nullptr);
    world.Step(0.1f);
    EXPECT_EQ(engine::GameObject::Find("Audio: button_tap"), nullptr) << "a silent clip ends at once";
}

TEST_F(PlaySoundManagerTest, ValuesOutsideTheCataloguePlayNothing) {
    catalogue.LoadClips();
    // The count itself is the first value past the end, and -1 covers the lower side. Such values
    // give no clip, an empty name and no play.
    for (int value : {SOUND_EFFECT_COUNT, SOUND_EFFECT_COUNT + 1, -1}) {
        catalogue.PlaySound(static_cast<ESoundEffect>(value));
        EXPECT_EQ(catalogue.GetClip(static_cast<ESoundEffect>(value)), nullptr);
        EXPECT_EQ(SoundEffectName(static_cast<ESoundEffect>(value)), "");
    }
    EXPECT_TRUE(audio->Records().empty());
}

TEST_F(PlaySoundManagerTest, SoundOffSilencesTheCatalogue) {
    catalogue.LoadClips();
    SetSound(0);
    catalogue.PlaySound(ESoundEffect::generic_tap);
    EXPECT_TRUE(audio->Records().empty());
}

TEST_F(PlaySoundManagerTest, AnExplicitClipWithoutASourceUsesTheSharedOneAndCanBeStopped) {
    const auto clip = Clip("whistle", 1.0f);
    const auto used = catalogue.PlaySound(nullptr, clip, false, 0);
    EXPECT_EQ(used.get(), catalogue.commonAudioSource.get());
    EXPECT_TRUE(used->isPlaying());
    // Stopping by source frees the shared source but leaves its object in place, unlike the
    // temporary object of the loop below.
    catalogue.Stop(used.get());
    EXPECT_FALSE(used->isPlaying());
    EXPECT_EQ(Heard(engine::AudioAction::Stop), PlaySoundManagerStrings{"whistle"});

    // A loop gets an object of its own even though the shared source is free again, so Stop has to
    // be given the source that was returned.
    const auto loop = catalogue.PlaySound(nullptr, clip, true, 0);
    catalogue.Stop(loop.get());
    world.Step(0.1f);
    EXPECT_FALSE(loop) << "a stopped loop's temporary object goes";
}

}  // namespace
}  // namespace game
