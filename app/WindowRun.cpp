#include "app/WindowRun.h"

#include "app/HeadlessRun.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/testing/Screenshotter.h"
#include "engine/render/Window.h"
#include "engine/testing/Harness.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

// The window shows 60 frames a second, each one the harness's step of the virtual clock.
constexpr double FRAMES_PER_SECOND = 60;
static_assert(engine::Harness::FRAME_SECONDS == static_cast<float>(1 / FRAMES_PER_SECOND));
constexpr auto FRAME_TIME =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / FRAMES_PER_SECOND));

// The window of this run and the hook that shows the frames in it.
struct WindowSession {
    engine::Window* window = nullptr;
    bool closed = false;
    Clock::time_point nextFrame;
    engine::Subscription frameHook;
};

WindowSession& Session() {
    static WindowSession session;
    return session;
}

// At the end of each frame: show it, take the input, then wait for the frame's time to be up,
// so the virtual clock keeps pace with the real one.
void ShowFrame(engine::World& world) {
    WindowSession& s = Session();
    if (!s.window || s.closed) return;
    s.window->Present(world);
    if (!s.window->PumpEvents()) {
        s.closed = true;
        engine::Application::Quit();
        return;
    }
    const auto now = Clock::now();
    if (s.nextFrame > now) std::this_thread::sleep_until(s.nextFrame);
    // A slow frame is not made up for: the pace restarts from now.
    s.nextFrame = std::max(s.nextFrame, now) + FRAME_TIME;
}

}  // namespace

void AttachDisplay(engine::Harness& harness) {
    engine::InstallScreenshotter(harness);
    WindowSession& s = Session();
    if (!s.window) return;
    s.nextFrame = Clock::now();
    engine::World& world = harness.world();
    // The window's own frame, when it keeps one: no second renderer and caches for screenshots.
    if (s.window->CanCapture())
        harness.screenshotter = [&world](const std::string& file) {
            std::string error;
            if (Session().window && Session().window->SavePng(world, file, error)) return true;
            engine::Log::Error("render", error.empty() ? "the window is closed" : error);
            return false;
        };
    s.frameHook = world.AddFrameHook(engine::FramePhase::EndOfFrame, [&world] { ShowFrame(world); });
}

int RunWindowed(const AppOptions& options) {
    auto opened = engine::Window::Open({static_cast<float>(options.width), static_cast<float>(options.height)},
                                       "huddle");
    if (!opened.window) {
        std::cerr << "huddle: " << opened.error << "; running headless\n";
        AppOptions headless = options;
        headless.headless = true;
        return Run(headless);
    }
    WindowSession& s = Session();
    s.window = opened.window.get();
    s.closed = false;
    const int status = Run(options);
    s.frameHook.Release();
    s.window = nullptr;
    return status;
}

}  // namespace app
