/*
 * Reports the app version, operating system, device model and screen density, each with a built-in
 * answer that a setter can replace. The replacement strings live in function-local statics, each
 * guarded by its own mutex, and the density is an atomic, so getters and setters may run on
 * different threads. The model is worked out once and then kept, while the system description is
 * asked of uname on each call until one is set.
 */
#include "engine/device/DeviceInfo.h"

#include <sys/utsname.h>

#include <array>
#include <atomic>
#include <cmath>
#include <fstream>
#include <mutex>

#ifndef HUDDLE_VERSION
#define HUDDLE_VERSION "0.0.0"
#endif

namespace engine {

namespace {

constexpr const char* PRODUCT_NAME_FILE = "/sys/devices/virtual/dmi/id/product_name";
constexpr const char* DEFAULT_MODEL = "Desktop";
// Limits both the bytes read from the firmware file and the characters Clean keeps.
constexpr std::size_t MAX_MODEL_LENGTH = 128;
constexpr float DESKTOP_DPI = 96;

std::atomic<float>& Dpi() {
    static std::atomic<float> dpi{DESKTOP_DPI};
    return dpi;
}

struct Model {
    std::mutex mutex;
    std::string chosen;
};

Model& ChosenModel() {
    static Model model;
    return model;
}

Model& ChosenSystem() {
    static Model system;
    return system;
}

// Printable ASCII only, trimmed: the model goes into request headers and logs.
std::string Clean(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The limit counts characters before trimming, so leading spaces use up part of the 128.
        if (out.size() >= MAX_MODEL_LENGTH) break;
        if (c >= 0x20 && c < 0x7F) out += c;
    }
    const auto first = out.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string FirmwareModel() {
    std::ifstream in(PRODUCT_NAME_FILE);
    std::array<char, MAX_MODEL_LENGTH> buffer{};
    in.read(buffer.data(), buffer.size());
    // gcount gives the bytes really read: a file shorter than the buffer ends the read early yet
    // still counts, and one that cannot be opened gives 0, which ends as "Desktop".
    const auto line = std::string(buffer.data(), static_cast<std::size_t>(in.gcount()));
    std::string model = Clean(line.substr(0, line.find('\n')));
    return model.empty() ? DEFAULT_MODEL : model;
}

}  // namespace

std::string DeviceInfo::AppVersion() { return HUDDLE_VERSION; }

std::string DeviceInfo::OperatingSystem() {
    {
        auto& system = ChosenSystem();
        std::lock_guard lock(system.mutex);
        // Returns a copy while the lock is held; the inner block frees the lock before uname is
        // called.
        if (!system.chosen.empty()) return system.chosen;
    }
    utsname info{};
    if (uname(&info) != 0) return "Linux";
    return std::string(info.sysname) + " " + info.release + " " + info.machine;
}

std::string DeviceInfo::DeviceModel() {
    auto& model = ChosenModel();
    std::lock_guard lock(model.mutex);
    // The default is stored in the same field as a set model, so the firmware file is read once,
    // and again only after SetDeviceModel has emptied the field.
    if (model.chosen.empty()) model.chosen = FirmwareModel();
    return model.chosen;
}

void DeviceInfo::SetDeviceModel(std::string model) {
    auto& chosen = ChosenModel();
    std::lock_guard lock(chosen.mutex);
    chosen.chosen = std::move(model);
}

void DeviceInfo::SetOperatingSystem(std::string description) {
    auto& system = ChosenSystem();
    std::lock_guard lock(system.mutex);
    system.chosen = std::move(description);
}

float DeviceInfo::ScreenDpi() { return Dpi().load(); }

// NaN, infinity, zero and negative values all store 96.
void DeviceInfo::SetScreenDpi(float dpi) { Dpi().store(std::isfinite(dpi) && dpi > 0 ? dpi : DESKTOP_DPI); }

}  // namespace engine
