/*
 * Runs a clock for a clip and paints its progress into one small texture, decoding nothing. Awake
 * creates the texture; while playing, Update adds the frame time, handles the clip's end and
 * redraws.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr int FRAME_WIDTH = 64;
constexpr int FRAME_HEIGHT = 36;
}  // namespace

void VideoPlayer::Awake() {
    _frame = std::make_shared<Texture>();
    _frame->width = FRAME_WIDTH;
    _frame->height = FRAME_HEIGHT;
    _frame->pixels.assign(static_cast<size_t>(FRAME_WIDTH * FRAME_HEIGHT * 4), 0);
    _frame->name = "video";
    DrawFrame();
    if (playOnAwake) Play();
}

void VideoPlayer::Play() {
    if (url.empty()) {
        errorReceived.Raise(*this, "no clip to play");
        return;
    }
    if (_playing) return;
    _playing = true;
    started.Raise(*this);
}

void VideoPlayer::Pause() { _playing = false; }

void VideoPlayer::Stop() {
    _playing = false;
    _time = 0;
    DrawFrame();
}

void VideoPlayer::Update() {
    if (!_playing) return;
    _time += Time::deltaTime();
    const double length = clipLength > 0 ? clipLength : 0;
    if (_time >= length) {
        // The overshoot carries into the next round: with length 3, a time of 3.5 becomes 0.5. A
        // zero length must stay out of this loop, which would never end.
        if (isLooping && length > 0) {
            while (_time >= length) _time -= length;
        } else {
            _time = length;
            _playing = false;
        }
        DrawFrame();
        // Raised once per Update however many rounds passed, after the time and frame are settled.
        loopPointReached.Raise(*this);
        return;
    }
    DrawFrame();
}

void VideoPlayer::DrawFrame() {
    if (!_frame) return;
    const double fraction = clipLength > 0 ? _time / clipLength : 0;
    // Halfway, band is 32 and columns 28 to 32 are light.
    const int band = static_cast<int>(fraction * FRAME_WIDTH);
    for (int y = 0; y < FRAME_HEIGHT; ++y)
        for (int x = 0; x < FRAME_WIDTH; ++x) {
            const auto shade = static_cast<std::uint8_t>(x >= band - 4 && x <= band ? 200 : 90);
            std::uint8_t* p = &_frame->pixels[static_cast<size_t>((y * FRAME_WIDTH + x) * 4)];
            p[0] = p[1] = p[2] = shade;
            p[3] = 255;
        }
    ++_frame->version;
}

}  // namespace engine
