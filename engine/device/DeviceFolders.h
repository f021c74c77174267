#pragma once

#include <string>

namespace engine {

// Where the app keeps files: the persistent folder (preferences, saved data) and the
// temporary-cache folder (downloaded images, files that may be thrown away). Each is
// $XDG_DATA_HOME/huddle and $XDG_CACHE_HOME/huddle by default (~/.local/share and ~/.cache
// when unset), may be set instead (--data-dir, --cache-dir), and is created when asked for.
// Safe to call from any thread.
class DeviceFolders {
public:
    static std::string Persistent();
    static std::string TemporaryCache();

    // An empty path goes back to the default.
    static void SetPersistent(std::string path);
    static void SetTemporaryCache(std::string path);
};

}  // namespace engine
