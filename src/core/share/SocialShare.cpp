/*
 * Builds the content for the share sheet in two ways. A text share goes out at once with the
 * configured store link; a picture share runs as a coroutine that waits a frame, writes the screen
 * to a PNG and shares that with an empty link.
 */
#include "src/core/share/SocialShare.h"

#include "src/base/AppConfig.h"

#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"
#include "engine/log/Log.h"
#include "engine/render/FrameCapture.h"
#include "engine/services/ShareService.h"
#include "engine/tasks/TaskScheduler.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace game {

namespace {

std::string StoreLink() {
    const AppConfig* config = AppConfig::Instance();
    return config ? config->storeLinkText : std::string();
}

}  // namespace

std::string SocialShare::SharedImagePath() {
    return engine::DeviceFolders::TemporaryCache() + "/" + SHARED_IMAGE_NAME;
}

void SocialShare::ShareInfoOnly(const std::string& text, const std::string& subject) const {
    engine::ShareService::Current().Share({subject, text, StoreLink(), {}});
}

void SocialShare::ShareInfoWithScreenShot(const std::string& text, const std::string& subject,
                                          std::function<void()> done) {
    engine::StartCoroutine(*this, TakeScreenshotAndShare(text, subject, std::move(done)));
}

// The arguments are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first co_await.
engine::Task SocialShare::TakeScreenshotAndShare(std::string text, std::string subject, std::function<void()> done) {
    co_await engine::NextFrame{};  // what this frame changed (hidden buttons) is drawn by now
    engine::ShareContent content{std::move(subject), std::move(text), "", {}};
    const std::string path = SharedImagePath();
    std::error_code ec;
    // The error_code overload reports a failure without throwing, so the share still goes on.
    std::filesystem::create_directories(engine::DeviceFolders::TemporaryCache(), ec);
    engine::FrameCapture capture;
    std::string error;
    if (engine::World::Exists() && capture.SavePng(engine::World::Current(), path, error)) {
        content.files.push_back(path);
    } else {
        // The text is shared all the same, without a file. With no world the error text is empty.
        engine::Log::Warning("share", "the screenshot was not made: " + error);
    }
    engine::ShareService::Current().Share(content);
    if (done) done();
}

}  // namespace game
