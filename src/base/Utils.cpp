/*
 * Stateless helpers that convert time stamps, measure distances on a sphere and query or create
 * paths. The file helpers use the error_code overloads, so a file system error comes out as false,
 * not as an exception.
 */
#include "src/base/Utils.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace game {

namespace {
constexpr float DEG_TO_RAD = 0.017453292f;
constexpr float EARTH_RADIUS_KM = 6371.0f;
}  // namespace

std::optional<DateTime> Utils::UnixTimeStampToDateTime(std::int32_t unixTimeStamp) {
    // Widened before the multiplication: 1700000000 * 1000 does not fit in 32 bits.
    return DateTime::LocalFromUnixMilliseconds(static_cast<std::int64_t>(unixTimeStamp) * 1000);
}

float Utils::deg2rad(float deg) { return deg * DEG_TO_RAD; }

float Utils::getDistanceFromLatLonInKm(float lat1, float lon1, float lat2, float lon2) {
    const float h1 = std::sin((lat2 - lat1) * DEG_TO_RAD * 0.5f);
    const float h2 = std::sin((lon2 - lon1) * DEG_TO_RAD * 0.5f);
    // One degree along a meridian: h1 = sin(0.5°) = 0.00873, a = 0.0000762, c = 0.01745 and the
    // result is about 111.2 km.
    float a = h1 * h1 + std::cos(lat1 * DEG_TO_RAD) * std::cos(lat2 * DEG_TO_RAD) * h2 * h2;
    // Float rounding lifts a just past 1 near antipodes, and a latitude past a pole makes it
    // negative; either would turn a square root below into NaN.
    a = std::clamp(a, 0.0f, 1.0f);
    const float c = std::atan2(std::sqrt(a), std::sqrt(1.0f - a));
    return (c + c) * EARTH_RADIUS_KM;
}

float Utils::getDistanceFromLatLonInMetres(float lat1, float lon1, float lat2, float lon2) {
    return getDistanceFromLatLonInKm(lat1, lon1, lat2, lon2) * 1000.0f;
}

bool Utils::CreateDirectory(const std::string& FilePath) {
    if (FilePath.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(FilePath, ec);
    // Asks the disk, because create_directories also returns false when the folder was already
    // there.
    return std::filesystem::is_directory(FilePath, ec);
}

bool Utils::FileExist(const std::string& filePath) {
    std::error_code ec;
    return !filePath.empty() && std::filesystem::is_regular_file(filePath, ec);
}

}  // namespace game
