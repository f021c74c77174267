/*
 * Starts the device's camera feed when one faces the wanted way, puts its texture on the
 * background image, and stops the feed again with the view.
 */
#include "src/cardhunter/capture/CameraFeedView.h"

#include "engine/device/CameraFeed.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <memory>

namespace game {

void CameraFeedView::Start() {
    auto& feed = engine::CameraFeed::Instance();
    const bool found = std::any_of(feed.devices.begin(), feed.devices.end(),
                                   [this](const engine::CameraDevice& device) { return device.isFrontFacing == frontFacing; });
    if (!found || !background || !feed.Play(1280, 720)) return;
    // Set only once Play has succeeded, so OnDestroy doesn't stop a feed this view never started.
    _open = true;
    background->SetSprite(std::make_shared<engine::Sprite>(engine::WholeSprite(feed.texture(), {0.5f, 0.5f}, "CameraFeed")));
    background->SetColor(engine::Color::White());
}

void CameraFeedView::OnDestroy() {
    if (_open) engine::CameraFeed::Instance().Stop();
}

}  // namespace game
