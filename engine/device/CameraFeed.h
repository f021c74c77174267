#pragma once

#include "engine/media/Texture.h"

#include <memory>

namespace engine {

// The device camera. A stand-in: while playing, its texture shows colour bars of the size
// asked for, or whatever frame was set.
class CameraFeed {
public:
    static CameraFeed& Instance();

    // False, leaving the feed stopped, for a size outside 1..MAX_IMAGE_SIDE.
    bool Play(int width, int height);
    void Stop();
    bool isPlaying() const { return _playing; }

    // Null while stopped. Shared with whoever draws it.
    std::shared_ptr<Texture> texture() const { return _playing ? _texture : nullptr; }
    // Tests: the picture the camera sees.
    void SetFrame(std::shared_ptr<Texture> frame) { _texture = std::move(frame); }

private:
    bool _playing = false;
    std::shared_ptr<Texture> _texture;
};

}  // namespace engine
