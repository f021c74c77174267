#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/media/Texture.h"

#include <memory>
#include <string>

namespace engine {

// Video playback stand-in: plays a clip (path or URL) for the clip's length, loops when asked,
// raises loopPointReached at each end, and shows a placeholder frame.
class VideoPlayer : public Behaviour {
public:
    std::string url;
    float clipLength = DEFAULT_CLIP_SECONDS;  // the clip's length in seconds
    bool isLooping = false;
    bool playOnAwake = false;
    bool skipOnDrop = true;

    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const { return _playing; }
    bool isPrepared() const { return !url.empty(); }
    double time() const { return _time; }
    // A grey frame with a lighter band that moves with the time played; one texture whose
    // version rises with each frame drawn into it.
    const std::shared_ptr<Texture>& texture() const { return _frame; }

    Event<VideoPlayer&> started;
    Event<VideoPlayer&> loopPointReached;
    Event<VideoPlayer&, const std::string&> errorReceived;

    static constexpr float DEFAULT_CLIP_SECONDS = 3.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    void DrawFrame();
    bool _playing = false;
    double _time = 0;
    std::shared_ptr<Texture> _frame;
};

}  // namespace engine
