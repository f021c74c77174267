/*
 * Carries one run from its settings to its exit status, with or without a window. The settings are
 * checked and published first, then the folders, script, trace and scenes are prepared, and only
 * then is the harness built and booted. A script, the plain frame loop, or one after the other
 * drives the frames. Once the harness exists, the returns go through a common finish step that
 * takes the screenshot and closes the trace.
 */
#include "app/HeadlessRun.h"

#include "app/CacheSweep.h"
#include "app/WindowRun.h"
#include "src/base/AppConfig.h"
#include "engine/core/Application.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/UrlOpener.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/log/Trace.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace game {
void RegisterGameContent();
}

namespace app {

namespace {

// Gives nullopt when the file cannot be opened; an empty file gives an empty string, which still
// counts as a script.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs until the time limit, or a quit when there is none.
void RunFrames(engine::Harness& harness, const AppOptions& options) {
    while (!engine::Application::QuitRequested()) {
        // The harness's clock includes time a script has used: with a limit of 10 and a script
        // that ended at 4, about 6 seconds remain. The check comes before the step, so a limit
        // already reached adds no frame.
        if (options.seconds && harness.Now() >= *options.seconds) break;
        harness.StepFrames(1);
    }
}

int Finish(engine::Harness& harness, const AppOptions& options, int status) {
    if (!options.screenshotPath.empty()) {
        if (harness.screenshotter && harness.screenshotter(options.screenshotPath)) {
            std::cout << "huddle: screenshot written to " << options.screenshotPath << '\n';
        } else {
            std::cerr << "huddle: could not write the screenshot " << options.screenshotPath << '\n';
            // A failed screenshot changes only a 0, so a script's own failure status is not
            // hidden.
            if (status == 0) status = 1;
        }
    }
    engine::Trace::Close();
    return status;
}

}  // namespace

int Run(const AppOptions& options) {
    auto config = game::AppConfig::LoadFromFile(options.configPath);
    if (!config) {
        std::cerr << "huddle: " << config.error << '\n';
        return 2;
    }
    if (const std::string problems = config.config->Problems(); !problems.empty()) {
        std::cerr << "huddle: the settings file " << options.configPath << " has bad fields: " << problems << '\n';
        return 2;
    }
    // The settings are moved away here, so config.config must not be read after this line.
    game::AppConfig::SetInstance(std::move(config.config));
    if (!options.dataDir.empty()) engine::DeviceFolders::SetPersistent(options.dataDir);
    if (!options.cacheDir.empty()) engine::DeviceFolders::SetTemporaryCache(options.cacheDir);
    // Comes after the folder overrides, so that the sweep works on the folder given by
    // --cache-dir.
    RemoveBrokenCacheFiles(engine::DeviceFolders::TemporaryCache());
    engine::Application::SetLaunchPayload(options.payload);
    // Without a window no browser may start: links are traced, nothing is spawned.
    engine::UrlOpener::Instance().SetLaunchEnabled(!options.headless);

    std::optional<std::string> script;
    if (!options.scriptPath.empty()) {
        script = ReadFile(options.scriptPath);
        if (!script) {
            std::cerr << "huddle: cannot read the script " << options.scriptPath << '\n';
            return 2;
        }
    }
    if (!options.tracePath.empty() && !engine::Trace::Open(options.tracePath)) {
        std::cerr << "huddle: cannot write the trace " << options.tracePath << '\n';
        return 2;
    }

    game::RegisterGameContent();
    if (engine::SceneManager::sceneCountInBuildSettings() == 0) {
        std::cout << "huddle: no scenes are registered; nothing to run\n";
        engine::Trace::Close();
        return 0;
    }

    engine::Harness harness({static_cast<float>(options.width), static_cast<float>(options.height)});
    // Done before Boot because a failed boot also goes through Finish, which needs the
    // screenshotter.
    AttachDisplay(harness);
    if (!harness.Boot(0)) {
        std::cerr << "huddle: the first scene did not load\n";
        return Finish(harness, options, 1);
    }
    int status = 0;
    if (script) {
        engine::ScriptRunner runner(harness, std::cout, std::cerr);
        if (options.seconds) runner.SetDeadline(*options.seconds);
        status = static_cast<int>(runner.Run(*script));
        if (status != 0) return Finish(harness, options, status);
        // Without a limit the run ends with its script; with one, the frame loop below uses up the
        // remaining time.
        if (!options.seconds) return Finish(harness, options, 0);
    }
    RunFrames(harness, options);
    return Finish(harness, options, status);
}

}  // namespace app
