/*
 * Drives one sound player through the recording audio backend and checks what it played, on which
 * source, and what it still tracks. A single effect takes the caller's source when that is free
 * and otherwise a temporary object that goes with its clip, while loops and music stay listed so
 * that they can be paused, resumed or stopped by clip. The backend moves on with the world's 0.1 s
 * frames, so a clip ends, and a destroyed object disappears, when a test steps time. Handles
 * returned by the player turn false once their object is gone, and many checks rest on that.
 */
#include "src/platform/ATSoundManager.h"

#include "platform/SoundFixture.h"

#include "engine/core/World.h"
#include "engine/device/Preferences.h"
#include "engine/log/Trace.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::AudioAction;
using engine::GameObject;
using Strings = std::vector<std::string>;

class ATSoundManagerTest : public testing::SoundFixture {
protected:
    ATSoundManager player;
    // Half a second is five frames, so a test can look at 0.4 s while the clip still sounds and at
    // 0.6 s when it has ended.
    std::shared_ptr<engine::AudioClip> tap = Clip("tap", 0.5f);
    std::shared_ptr<engine::AudioClip> crowd = Clip("crowd", 1.0f);
};

TEST_F(ATSoundManagerTest, TheSoundPreferenceGatesEffectsAndMusic) {
    struct Case {
        const char* name;
        std::optional<int> preference;
        bool plays;
    };
    // A missing key counts as on; once the key is set, 1 is the value that plays and both 0 and 2
    // are silent.
    const std::vector<Case> cases = {
        {"absent", std::nullopt, true}, {"on", 1, true}, {"off", 0, false}, {"any other value", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the value of the row before, so that the absent row tests a missing key.
        engine::Preferences::Instance().DeleteKey("Sound");
        if (c.preference) SetSound(*c.preference);
        audio->ClearRecords();
        // New sources for each row: no time passes between rows, so the shared source of an
        // earlier row could still be busy with its tap and push this one onto a temporary object.
        auto& shared = Source("Shared");
        auto& lobby = Source("Lobby");
        const auto used = player.PlaySound(&shared, tap, false, 0);
        player.PlayMusic(&lobby, crowd);
        EXPECT_EQ(Heard(), (c.plays ? Strings{"tap", "crowd"} : Strings{}));
        EXPECT_EQ(used.get(), &shared) << "the shared source plays, or is handed back unused";
        EXPECT_EQ(GameObject::Find("Audio: tap"), nullptr);
        // Music goes on until it is stopped, so it is ended here to keep it out of the next row.
        player.Stop(&lobby);
    }
}

// The preference is read when a play is requested. The tap asked for at 0 leaves no record, so the
// one tap heard comes from the call made after switching back to 1.
TEST_F(ATSoundManagerTest, SwitchingSoundAffectsOnlySoundsStartedAfterwards) {
    auto& lobby = Source("Lobby");
    player.PlayMusic(&lobby, crowd);
    SetSound(0);
    Seconds(2);
    EXPECT_TRUE(lobby.isPlaying()) << "music already playing goes on";
    player.PlaySound(nullptr, tap, false, 0);
    SetSound(1);
    player.PlaySound(nullptr, tap, false, 0);
    EXPECT_EQ(Heard(), (Strings{"crowd", "tap"}));
}

TEST_F(ATSoundManagerTest, ABusySourceHandsTheSecondEffectToATemporaryObjectThatGoesWithItsClip) {
    auto& shared = Source("Shared");
    const auto first = player.PlaySound(&shared, tap, false, 0);
    // No frame has passed since the first call, so the shared source is still busy and a new
    // object has to take this tap.
    const auto second = player.PlaySound(&shared, tap, false, 0);
    EXPECT_EQ(first.get(), &shared);
    ASSERT_TRUE(second);
    EXPECT_NE(second.get(), &shared);
    EXPECT_EQ(second->gameObject().name(), "Audio: tap");
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(Heard(), (Strings{"tap", "tap"}));
    Seconds(0.4f);
    EXPECT_TRUE(second) << "still sounding";
    // Now 0.6 s in all, past the 0.5 s clip, so the temporary object has been destroyed and its
    // handle is false.
    Seconds(0.2f);
    EXPECT_FALSE(second) << "gone when its clip has ended";
    EXPECT_NE(GameObject::Find("Shared"), nullptr) << "the shared source stays";
    EXPECT_TRUE(player.aggrigatedAudioSource.empty()) << "single plays are not tracked";

    const auto third = player.PlaySound(&shared, tap, false, 0);
    EXPECT_EQ(third.get(), &shared) << "free again once its clip ended";
}

// The lifetime is 1.0 s of delay plus 0.5 s of clip, 1.5 s in all, so the object is there at 1.4 s
// and gone at 1.6 s. A lifetime without the delay would cut the clip off before it began.
TEST_F(ATSoundManagerTest, ADelayedEffectStartsLateAndItsObjectLastsDelayPlusLength) {
    const auto played = player.PlaySound(nullptr, tap, false, 1.0f);
    ASSERT_TRUE(played);
    ASSERT_EQ(audio->Records().size(), 1u);
    EXPECT_FLOAT_EQ(audio->Records()[0].delay, 1.0f);
    Seconds(1.4f);
    EXPECT_TRUE(played);
    Seconds(0.2f);
    EXPECT_FALSE(played);
}

// Negative, NaN and infinite delays are treated as 0 for the start and for the object's lifetime
// alike: the record shows 0, and the object is gone after 0.6 s just as for an undelayed tap.
TEST_F(ATSoundManagerTest, UnusableDelaysPlayAtOnce) {
    for (float delay : {-2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(delay);
        audio->ClearRecords();
        const auto played = player.PlaySound(nullptr, tap, false, delay);
        ASSERT_EQ(audio->Records().size(), 1u);
        EXPECT_EQ(audio->Records()[0].delay, 0.0f);
        Seconds(0.6f);
        EXPECT_FALSE(played) << "its object goes with the clip";
    }
}

TEST_F(ATSoundManagerTest, LoopsKeepTheirObjectAndAreStoppedByClipOneAtATime) {
    auto& shared = Source("Shared");
    // A loop always gets its own object, even on a free source, with or without a delay.
    const auto first = player.PlaySound(&shared, crowd, true, 0);
    const auto second = player.PlaySound(&shared, crowd, true, 0.5f);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), &shared);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->gameObject().name(), "Audio: crowd");
    EXPECT_EQ(player.loopedSoundSource.size(), 2u);
    EXPECT_EQ(player.aggrigatedAudioSource.size(), 2u);
    // Several passes of the 1 s clip, enough to show that neither loop is given the limited
    // lifetime of a single play.
    Seconds(5);
    EXPECT_TRUE(first && first->isPlaying());
    EXPECT_TRUE(second && second->isPlaying()) << "a delayed loop is not cut after one pass";

    // Stopping by clip ends one tracked loop per call, the earlier one first, so two loops of the
    // same clip need two calls.
    player.Stop(crowd);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    player.Stop(crowd);
    EXPECT_FALSE(second->isPlaying()) << "the second stop reaches the second loop";
    // A stopped loop's object outlives the Stop call, which is why the handles could still be used
    // above; it is gone a frame later.
    Seconds(0.1f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(player.aggrigatedAudioSource.empty());
    EXPECT_TRUE(player.loopedSoundSource.empty());
}

TEST_F(ATSoundManagerTest, PauseAndResumeByClipActOnLoopsAndMusicOnly) {
    auto& lobby = Source("Lobby");
    const auto single = player.PlaySound(nullptr, tap, false, 0);
    player.PlayMusic(&lobby, crowd);
    player.Pause(tap);
    EXPECT_TRUE(single->isPlaying()) << "a single play is not tracked";

    player.Pause(crowd);
    EXPECT_FALSE(lobby.isPlaying());
    EXPECT_TRUE(lobby.isPaused());
    // Pausing twice must not upset the state: one resume is still enough to bring the music back.
    player.Pause(crowd);
    player.Resume(crowd);
    EXPECT_TRUE(lobby.isPlaying());
    player.Resume(crowd);
    // A resume is recorded as another play, so the first crowd is the start of the music and the
    // second is the one resume that took effect.
    EXPECT_EQ(Heard(), (Strings{"tap", "crowd", "crowd"})) << "resumed once, not restarted by a second resume";

    player.Pause(crowd);
    player.Stop(crowd);
    player.Resume(crowd);
    EXPECT_FALSE(lobby.isPlaying()) << "a paused source can be stopped, and is then no longer tracked";
    EXPECT_NE(GameObject::Find("Lobby"), nullptr) << "the caller's own source stays";
}

TEST_F(ATSoundManagerTest, SourcesOfAnEndedSceneArePrunedBeforeUse) {
    auto& gone = Source("Gone");
    auto& kept = Source("Kept");
    player.PlayMusic(&gone, crowd);
    player.PlayMusic(&kept, crowd);
    engine::Destroy(gone.gameObject());
    // Gives the destruction a frame to take effect, so that the player is left holding a source
    // that no longer exists.
    Seconds(0.1f);
    player.Pause(crowd);
    EXPECT_TRUE(kept.isPaused());
    // Of two tracked sources one is left in both lists: the call to Pause dropped the destroyed
    // one.
    EXPECT_EQ(player.aggrigatedAudioSource.size(), 1u);
    EXPECT_EQ(player.loopedMusicSource.size(), 1u);
    // Stop accepts a clip or a source, so each null is given a type to reach the overload that is
    // meant.
    player.Stop(std::shared_ptr<engine::AudioClip>{});
    player.Pause(nullptr);
    player.Stop(static_cast<SoundSource*>(nullptr));
    EXPECT_TRUE(kept.isPaused()) << "no clip, no source: nothing happens";
}

// Levels and mutes are set before playing because the records hold the values in force at the
// start. The music's mute stays false although the effects are muted, and the music loops without
// being told to.
TEST_F(ATSoundManagerTest, EffectsAndMusicTakeTheirOwnVolumeAndMute) {
    player.soundVol = 0.25f;
    player.soundMute = true;
    player.musicVol = 0.5f;
    auto& lobby = Source("Lobby");
    player.PlaySound(nullptr, tap, true, 0);
    player.PlayMusic(&lobby, crowd);
    const auto& records = audio->Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FLOAT_EQ(records[0].volume, 0.25f);
    EXPECT_TRUE(records[0].mute);
    EXPECT_TRUE(records[0].loop);
    EXPECT_FLOAT_EQ(records[1].volume, 0.5f);
    EXPECT_FALSE(records[1].mute);
    EXPECT_TRUE(records[1].loop);
}

// Without a clip PlaySound hands back the source it was given, or an empty handle when there was
// none. PlayMusic needs both a source and a clip, and nothing is recorded or tracked if either is
// missing.
TEST_F(ATSoundManagerTest, NothingToPlayWithoutAClipOrAMusicSource) {
    auto& shared = Source("Shared");
    EXPECT_EQ(player.PlaySound(&shared, nullptr, false, 0).get(), &shared);
    EXPECT_FALSE(player.PlaySound(nullptr, nullptr, true, 0));
    player.PlayMusic(nullptr, crowd);
    player.PlayMusic(&shared, nullptr);
    EXPECT_TRUE(audio->Records().empty());
    EXPECT_TRUE(player.aggrigatedAudioSource.empty());
}

TEST_F(ATSoundManagerTest, EveryPlayIsTraced) {
    const std::string trace = folder.File("trace.jsonl");
    ASSERT_TRUE(engine::Trace::Open(trace));
    auto& lobby = Source("Lobby");
    player.PlaySound(nullptr, tap, false, 0);
    player.PlayMusic(&lobby, crowd);
    // With sound off the third request is refused, which is why three calls leave two lines.
    SetSound(0);
    player.PlaySound(nullptr, tap, false, 0);
    // Closed before the file is read back, so that the written lines are complete on disk.
    engine::Trace::Close();

    std::ifstream in(trace);
    std::vector<nlohmann::json> lines;
    // The trace holds one JSON object per line, so each line is parsed by itself.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u) << "what was not played is not traced";
    EXPECT_EQ(lines[0]["sound"]["clip"], "tap");
    EXPECT_EQ(lines[0]["sound"]["loop"], false);
    EXPECT_EQ(lines[1]["sound"]["clip"], "crowd");
    EXPECT_EQ(lines[1]["sound"]["music"], true);
}

}  // namespace
}  // namespace game
