#pragma once

#include <string>

namespace engine {

// What the app reports about itself and the machine it runs on.
class DeviceInfo {
public:
    // The version the build was made as (HUDDLE_VERSION).
    static std::string AppVersion();
    // System name, release and machine, as uname gives them ("Linux 6.1.0-18-amd64 x86_64"),
    // until set otherwise.
    static std::string OperatingSystem();
    // An empty description goes back to uname's.
    static void SetOperatingSystem(std::string description);
    // The machine's product name from its firmware, else "Desktop", until set otherwise.
    static std::string DeviceModel();
    // An empty model goes back to the default.
    static void SetDeviceModel(std::string model);
    // The screen's density in dots per inch: a desktop monitor's 96 until set otherwise; a
    // value that is not a positive number goes back to it.
    static float ScreenDpi();
    static void SetScreenDpi(float dpi);
};

}  // namespace engine
