/*
 * Cuts the device's OS description at its first bracket, for headers and tickets.
 */
#include "src/net/OsVersion.h"

#include "engine/device/DeviceInfo.h"

namespace game {

std::string OsVersionText() {
    std::string os = engine::DeviceInfo::OperatingSystem();
    if (const auto cut = os.find('('); cut != std::string::npos) os.erase(cut);
    return os;
}

}  // namespace game
