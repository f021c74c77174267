/*
 * Exercises audio playback without a sound card. Small WAV files are assembled in memory, written
 * to a scratch folder and loaded as clips, which sources then play through the current backend.
 * The fixture installs a NullAudioBackend, moves its time forward by hand with Step, and compares
 * the play and stop records it leaves with what the source reports. The last test drives the SDL
 * backend directly, using SDL's dummy driver.
 */
#include "engine/device/ScratchFolder.h"
#include "engine/media/AudioSource.h"
#include "engine/media/NullAudioBackend.h"
#include "engine/media/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace engine {
namespace {

// Least significant byte first, as RIFF wants; each cast keeps the low eight bits. 8000 is 0x1F40
// and becomes 40 1F 00 00.
std::string Little32(std::uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}

std::string Little16(std::uint16_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }

// The size field counts the data without the pad byte that keeps chunks on even offsets. "abc"
// gives a size of 3 but takes 12 bytes: 4 for the id, 4 for the size, 3 of data and 1 of padding.
std::string Chunk(const std::string& id, const std::string& data) {
    std::string chunk = id + Little32(static_cast<std::uint32_t>(data.size())) + data;
    if (data.size() % 2) chunk += '\0';
    return chunk;
}

// 16-bit mono PCM at the given rate.
std::string Format(std::uint32_t rate) {
    // In order: format 1 (PCM), one channel, the sample rate, bytes per second, bytes per sample
    // frame, bits per sample. At 8000 Hz the byte rate is 16000, the number that turns a data size
    // into seconds.
    return Chunk("fmt ", Little16(1) + Little16(1) + Little32(rate) + Little32(rate * 2) + Little16(2) + Little16(16));
}

// The outer size covers everything after itself, so the four bytes of "WAVE" are added to the
// chunks.
std::string Riff(const std::string& chunks) {
    return "RIFF" + Little32(static_cast<std::uint32_t>(chunks.size() + 4)) + "WAVE" + chunks;
}

// Two bytes per 16-bit sample, so 8000 samples make 16000 bytes.
std::string Silence(std::uint32_t samples) { return std::string(samples * 2, '\0'); }

TEST(AudioClip, LengthComesFromTheWavHeader) {
    testing::ScratchFolder folder;
    std::string cut = Riff(Format(8000) + Chunk("data", Silence(8000)));
    // The data chunk still claims 16000 bytes but 8000 are left, and 8000 / 16000 is the 0.5 s
    // expected below. A length taken from the claimed size alone would give 1 s.
    cut.resize(cut.size() - 8000);  // declares a second, holds half of it
    // The format chunk is all zeros, so its byte rate can't be used as a divisor; the expected
    // length is 0.
    std::string zeroRate = Riff(Chunk("fmt ", std::string(16, '\0')) + Chunk("data", Silence(100)));
    struct Case {
        const char* name;
        std::string contents;
        float seconds;
    };
    const std::vector<Case> cases = {
        {"one second", Riff(Format(8000) + Chunk("data", Silence(8000))), 1.0f},
        {"odd chunk before the samples", Riff(Format(8000) + Chunk("LIST", "abc") + Chunk("data", Silence(4000))), 0.5f},
        {"cut short", cut, 0.5f},
        {"no format chunk", Riff(Chunk("data", Silence(8000))), 0},
        {"zero byte rate", zeroRate, 0},
        {"not a wav", "OggS and some more bytes", 0},
        {"empty", "", 0},
    };
    NullAudioBackend backend;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = backend.LoadClip(folder.Write("clip.wav", c.contents));
        // Even unreadable contents must give a clip object, one of length 0, so callers needn't
        // test for null.
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->length(), c.seconds, 1e-4);
    }
    const auto missing = backend.LoadClip(folder.File("missing.wav"));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->length(), 0);
    EXPECT_EQ(missing->name(), "missing");
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<NullAudioBackend>();
        // The raw pointer is taken before the move empties the local; the tests step the backend
        // and read its records through it.
        _backend = backend.get();
        AudioBackend::SetCurrent(std::move(backend));
        _clip = _backend->LoadClip(_folder.Write("whistle.wav", Riff(Format(8000) + Chunk("data", Silence(8000)))));
    }
    void TearDown() override { AudioBackend::SetCurrent(nullptr); }

    // Advances the backend in frames, as a game loop would. The 1e-4 margin keeps float rounding
    // in t from adding an extra frame: Step(0.9f) makes nine updates of 0.1 s.
    void Step(float seconds, float frame = 0.1f) {
        for (float t = 0; t < seconds - 1e-4f; t += frame) _backend->Update(frame);
    }
    const std::vector<AudioRecord>& Records() const { return _backend->Records(); }

    testing::ScratchFolder _folder;
    NullAudioBackend* _backend = nullptr;
    std::shared_ptr<AudioClip> _clip;
};

TEST_F(AudioSourceTest, PlaysAreRecordedWithTheirSettings) {
    std::vector<AudioRecord> heard;
    auto listening = _backend->onRecord.Subscribe([&](const AudioRecord& r) { heard.push_back(r); });
    AudioSource source;
    source.clip = _clip;
    source.loop = true;
    source.SetVolume(0.25f);
    // Mute is recorded beside the volume and leaves it alone, so the record below still holds
    // 0.25.
    source.SetMute(true);
    source.PlayDelayed(0.5f);

    ASSERT_EQ(Records().size(), 1u);
    const AudioRecord& play = Records()[0];
    EXPECT_EQ(play.action, AudioAction::Play);
    EXPECT_EQ(play.clip, _clip->path());
    EXPECT_TRUE(play.loop);
    EXPECT_FLOAT_EQ(play.volume, 0.25f);
    EXPECT_TRUE(play.mute);
    EXPECT_FLOAT_EQ(play.delay, 0.5f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].clip, play.clip);
}

TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthWithoutAStop) {
    AudioSource source;
    source.clip = _clip;
    source.Play();
    Step(0.9f);
    EXPECT_TRUE(source.isPlaying());
    // 1.1 s in total, past the end of the one-second clip.
    Step(0.2f);
    EXPECT_FALSE(source.isPlaying());
    source.Stop();
    ASSERT_EQ(Records().size(), 1u);  // stopping a finished sound is not a stop
}

TEST_F(AudioSourceTest, DelayedSoundWaitsThenRunsItsFullLength) {
    AudioSource source;
    source.clip = _clip;
    source.PlayDelayed(2.0f);
    EXPECT_TRUE(source.isPlaying());
    Step(2.5f);
    EXPECT_TRUE(source.isPlaying());  // started at 2 s, so half a second in
    // 3.3 s in total. The sound ran from 2 s to 3 s, so the delay is added to the length and not
    // taken out of it.
    Step(0.8f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, StoppingIsRecordedOnceWhetherWaitingOrPlaying) {
    struct Case {
        const char* name;
        float delay;
        float before;  // seconds stepped before the stop
    };
    for (const Case& c : {Case{"waiting", 3.0f, 1.0f}, Case{"playing", 0.0f, 0.5f}}) {
        SCOPED_TRACE(c.name);
        _backend->ClearRecords();
        AudioSource source;
        source.clip = _clip;
        source.PlayDelayed(c.delay);
        Step(c.before);
        source.Stop();
        source.Stop();
        EXPECT_FALSE(source.isPlaying());
        // Goes well past the 3 s at which the waiting sound would have begun: a stopped delay must
        // not fire later.
        Step(5.0f);
        EXPECT_FALSE(source.isPlaying());
        ASSERT_EQ(Records().size(), 2u);
        EXPECT_EQ(Records()[1].action, AudioAction::Stop);
        EXPECT_EQ(Records()[1].clip, _clip->path());
    }
}

TEST_F(AudioSourceTest, DestroyingASourceStopsItsLoop) {
    {
        AudioSource music;
        music.clip = _clip;
        music.loop = true;
        music.Play();
        // Five times the clip's length, so only looping can keep it playing.
        Step(5.0f);
        EXPECT_TRUE(music.isPlaying());
    }
    // The play, then the stop recorded when the block above destroyed the source.
    ASSERT_EQ(Records().size(), 2u);
    EXPECT_EQ(Records()[1].action, AudioAction::Stop);
}

TEST_F(AudioSourceTest, PlayingAgainRestartsAndCopiesDoNotShareTheSound) {
    AudioSource source;
    source.clip = _clip;
    source.Play();
    Step(0.8f);
    source.Play();
    Step(0.8f);
    EXPECT_TRUE(source.isPlaying());  // restarted, so 0.8 s into a fresh second
    const AudioSource copy(source);
    EXPECT_FALSE(copy.isPlaying());
    // Play, then the restart's Stop and Play. Making the copy adds no record.
    ASSERT_EQ(Records().size(), 3u);
    EXPECT_EQ(Records()[1].action, AudioAction::Stop);
}

TEST_F(AudioSourceTest, OddSettingsAreMadeSafe) {
    AudioSource nothing;
    nothing.Play();  // no clip: nothing to play, nothing recorded
    EXPECT_FALSE(nothing.isPlaying());
    EXPECT_TRUE(Records().empty());

    struct Case {
        float volume;
        float delay;
        float recordedVolume;
        float recordedDelay;
    };
    // NaN becomes 0 for both settings, a volume outside 0 to 1 is clamped to the nearer end, and a
    // negative or infinite delay becomes no delay.
    for (const Case& c : {Case{NAN, NAN, 0, 0}, Case{7.0f, -1.0f, 1, 0}, Case{-2.0f, INFINITY, 0, 0}}) {
        // Also drops the stop left by the previous round's source when it was destroyed, so record
        // 0 is this case's play.
        _backend->ClearRecords();
        AudioSource source;
        source.clip = _clip;
        source.SetVolume(c.volume);
        source.PlayDelayed(c.delay);
        ASSERT_FALSE(Records().empty());
        EXPECT_EQ(Records()[0].volume, c.recordedVolume);
        EXPECT_EQ(Records()[0].delay, c.recordedDelay);
    }
}

// The real mixer against SDL's dummy output, which needs no sound card.
TEST(SdlAudioBackend, PlaysAndStopsThroughTheMixer) {
    testing::ScratchFolder folder;
    const std::string path = folder.Write("horn.wav", Riff(Format(22050) + Chunk("data", Silence(22050))));
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioBackend backend;
    const auto silent = backend.LoadClip(path);  // not open yet: header length, no samples
    EXPECT_NEAR(silent->length(), 1.0f, 1e-3);
    if (!backend.Open()) GTEST_SKIP() << "no dummy audio driver in this SDL";

    const auto clip = backend.LoadClip(path);
    EXPECT_NEAR(clip->length(), 1.0f, 0.01f);
    std::vector<AudioRecord> heard;
    auto listening = backend.onRecord.Subscribe([&](const AudioRecord& r) { heard.push_back(r); });
    const PlaybackId id = backend.Play({clip, true, 0.5f, false, 0});
    EXPECT_TRUE(backend.IsPlaying(id));
    backend.SetVolume(id, 0.1f, true);
    backend.Stop(id);
    EXPECT_FALSE(backend.IsPlaying(id));
    const PlaybackId silentId = backend.Play({silent, false, 1, false, 0});
    EXPECT_FALSE(backend.IsPlaying(silentId));
    // Play, Stop, and the play of the clip without samples, which is recorded although nothing
    // sounds. SetVolume adds no record.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[1].action, AudioAction::Stop);
    backend.Close();
    EXPECT_FALSE(backend.IsOpen());
}

}  // namespace
}  // namespace engine
