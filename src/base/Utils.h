#pragma once

#include "src/base/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Small shared helpers: dates, great-circle distances, files.
class Utils {
public:
    // 1970-01-01 00:00 UTC plus the seconds, in local time (chat message times).
    static std::optional<DateTime> UnixTimeStampToDateTime(std::int32_t unixTimeStamp);

    // Single precision throughout, as the location features have always measured.
    static float deg2rad(float deg);
    // Haversine distance on a sphere of radius 6371 km; arguments in degrees.
    static float getDistanceFromLatLonInKm(float lat1, float lon1, float lat2, float lon2);
    static float getDistanceFromLatLonInMetres(float lat1, float lon1, float lat2, float lon2);

    // Creates the folder and any missing parents; true when it exists afterwards.
    static bool CreateDirectory(const std::string& FilePath);
    // Whether a regular file (or a link to one) is at the path.
    static bool FileExist(const std::string& filePath);

    // -- CheckBadWords.cpp: the chat word filter
    // Every entry of the shipped word list (assets/Config/BadWords.txt), in its order, as a whole
    // word in any case with an optional plural "s", replaced by "****". Never fails.
    static std::string CheckBadWords(const std::string& input);
    // The same with the entries given.
    static std::string CheckBadWords(const std::string& input, const std::vector<std::string>& words);
};

}  // namespace game
