#pragma once

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <string>

namespace game {

// Hands a text, or a screenshot of the screen with a text, to the device's share sheet. The
// link of every text share is the store-link setting. The sheet's outcome is not observed.
class SocialShare : public engine::Behaviour {
public:
    static constexpr char SHARED_IMAGE_NAME[] = "SharedImage.png";

    void ShareInfoOnly(const std::string& text, const std::string& subject) const;
    // Runs across two frames on this component: once the current frame is drawn, writes it as
    // "SharedImage.png" in the temporary cache (replacing the last one) and opens the sheet with
    // it; done runs once the sheet was asked, also when the picture could not be made.
    void ShareInfoWithScreenShot(const std::string& text, const std::string& subject, std::function<void()> done);
    engine::Task TakeScreenshotAndShare(std::string text, std::string subject, std::function<void()> done);

    // Where the screenshot goes.
    static std::string SharedImagePath();
};

}  // namespace game
