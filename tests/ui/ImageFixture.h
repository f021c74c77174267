/*
 * Provides the shared fixture for tests that load images, with helpers to make a PNG, place it in
 * the cache and build HTTP replies. Its constructor points process-wide settings at test objects
 * and its destructor puts them back. Tests step the world with Frame, or with Settle when worker
 * threads are involved.
 */
#pragma once

#include "common/TestSecrets.h"
#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/ui/SimpleImageDownloader.h"

#include "engine/core/World.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/ScratchFolder.h"
#include "engine/media/PngBuilder.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/tasks/WorkerPool.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace uitest {

// A PNG of one colour.
inline std::string SolidPng(int width, int height, char red) {
    // Three bytes, red, green and blue, to match the RGB format below. Just the red part varies,
    // which lets a test tell two images apart.
    const std::string pixel{red, '\x10', '\x20'};
    std::string row;
    for (int i = 0; i < width; ++i) row += pixel;
    return engine::testing::PngBuilder::Build(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                                              engine::testing::PngBuilder::RGB,
                                              std::vector<std::string>(static_cast<std::size_t>(height), row));
}

// A world with a canvas, the temporary cache in a scratch folder and a fake HTTP client that
// the image downloads use, polled at the start of every frame.
class ImageTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    // The cache folder, configuration and HTTP client set here are static, so each needs its
    // counterpart in the destructor. The hook holds its own shared pointer to the client, which
    // therefore lives as long as the hook does.
    ImageTest() {
        engine::DeviceFolders::SetTemporaryCache(scratch.path().string());
        game::AppConfig config;
        testing_support::SetTestSecrets(config);
        game::AppConfig::SetInstance(config);
        game::SimpleImageDownloader::SetHttpClient(http);
        _poll = world.AddFrameHook(engine::FramePhase::EarlyUpdate, [client = http] { client->Poll(); });
        _drain = game::MainThreadQueue::Attach(world);
    }
    // Waiting for the workers comes first: a job still running could otherwise post to the queue
    // after it is cleared, or use settings already taken away.
    ~ImageTest() override {
        engine::WorkerPool::Instance().WaitIdle();
        game::MainThreadQueue::Clear();
        game::SimpleImageDownloader::SetHttpClient(nullptr);
        game::AppConfig::SetInstance(std::nullopt);
        engine::DeviceFolders::SetTemporaryCache({});
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) world.Step(FRAME);
    }
    // Lets background reads and writes finish and their results reach the main thread.
    void Settle(int frames = 3) {
        // Waiting comes before each frame so that finished results are there for it to deliver.
        // One round may not do, because a delivered result can start new background work.
        for (int i = 0; i < frames; ++i) {
            engine::WorkerPool::Instance().WaitIdle();
            Frame();
        }
    }
    std::string CacheFile(const std::string& name) const { return scratch.File("TBImages/" + name); }
    void Cache(const std::string& name, const std::string& bytes) {
        // The folder is not there in a fresh scratch folder, and the write needs it.
        std::filesystem::create_directories(scratch.path() / "TBImages");
        scratch.Write("TBImages/" + name, bytes);
    }
    // The client is polled once a frame, so delayPolls is in effect a delay in frames.
    static engine::FakeReply Reply(const std::string& body, int status = 200, int delayPolls = 0) {
        auto reply = engine::FakeReply::Text(body, status);
        reply.delayPolls = delayPolls;
        return reply;
    }

    // Declared first and so destroyed last, after the world and whatever in it may use the folder.
    engine::testing::ScratchFolder scratch;
    engine::World world;
    std::shared_ptr<engine::FakeHttpClient> http = std::make_shared<engine::FakeHttpClient>();
    engine::TemplateBuilder builder;
    engine::GameObject& canvas = builder.Canvas("Canvas");

private:
    engine::Subscription _poll;
    engine::Subscription _drain;
};

}  // namespace uitest
