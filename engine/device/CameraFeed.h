#pragma once

#include "engine/media/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct CameraDevice {
    std::string name;
    bool isFrontFacing = false;
};

// The device camera. A stand-in: while playing, its texture shows what it looks at, drawn at
// the size asked for (the device's camera looks at a stadium, a bare feed at colour bars), or
// whatever frame was set.
class CameraFeed {
public:
    enum class View { ColourBars, Stadium };

    explicit CameraFeed(View view = View::ColourBars) : _view(view) {}
    static CameraFeed& Instance();

    // False, leaving the feed stopped, for a size outside 1..MAX_IMAGE_SIDE.
    bool Play(int width, int height);
    void Stop();
    bool isPlaying() const { return _playing; }

    // Null while stopped. Shared with whoever draws it.
    std::shared_ptr<Texture> texture() const { return _playing ? _texture : nullptr; }
    // Tests: the picture the camera sees.
    void SetFrame(std::shared_ptr<Texture> frame) { _texture = std::move(frame); }

    // The cameras the device has; tests take them away.
    std::vector<CameraDevice> devices = {{"Back camera", false}};

private:
    View _view;
    bool _playing = false;
    std::shared_ptr<Texture> _texture;
};

}  // namespace engine
