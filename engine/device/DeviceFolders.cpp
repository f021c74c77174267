#include "engine/device/DeviceFolders.h"

#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace engine {

namespace {

constexpr const char* APP_FOLDER = "huddle";

struct State {
    std::mutex mutex;
    std::string persistent;  // as set by the app; empty for the default
    std::string cache;
};

State& Folders() {
    static State state;
    return state;
}

std::string Home() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return std::filesystem::temp_directory_path().string();
}

// The XDG variable when it holds an absolute path (relative ones are to be ignored), else ~/fallback.
std::string XdgFolder(const char* variable, const char* fallback) {
    if (const char* value = std::getenv(variable); value && value[0] == '/') return std::string(value) + "/" + APP_FOLDER;
    return Home() + "/" + fallback + "/" + APP_FOLDER;
}

// Creates the folder each time it is asked for, so one removed while running comes back.
std::string Resolve(const std::string& chosen, const char* variable, const char* fallback) {
    std::string path = chosen.empty() ? XdgFolder(variable, fallback) : chosen;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) fmt::print(stderr, "device: cannot create folder {}: {}\n", path, error.message());
    return path;
}

}  // namespace

std::string DeviceFolders::Persistent() {
    auto& state = Folders();
    std::lock_guard lock(state.mutex);
    return Resolve(state.persistent, "XDG_DATA_HOME", ".local/share");
}

std::string DeviceFolders::TemporaryCache() {
    auto& state = Folders();
    std::lock_guard lock(state.mutex);
    return Resolve(state.cache, "XDG_CACHE_HOME", ".cache");
}

void DeviceFolders::SetPersistent(std::string path) {
    auto& state = Folders();
    std::lock_guard lock(state.mutex);
    state.persistent = std::move(path);
}

void DeviceFolders::SetTemporaryCache(std::string path) {
    auto& state = Folders();
    std::lock_guard lock(state.mutex);
    state.cache = std::move(path);
}

}  // namespace engine
