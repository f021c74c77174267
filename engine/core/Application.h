#pragma once

#include <string>

namespace engine {

// Process-level state of the running app.
class Application {
public:
    static void Quit() { QuitFlag() = true; }
    static bool QuitRequested() { return QuitFlag(); }
    static void ResetQuit() { QuitFlag() = false; }

    // The payload the launching intent carries (a push or deep-link payload), empty when none.
    static const std::string& LaunchPayload() { return Payload(); }
    static void SetLaunchPayload(std::string payload) { Payload() = std::move(payload); }

private:
    static std::string& Payload() {
        static std::string payload;
        return payload;
    }
    static bool& QuitFlag() {
        static bool quit = false;
        return quit;
    }
};

}  // namespace engine
