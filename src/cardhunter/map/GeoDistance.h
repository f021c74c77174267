#pragma once

#include <utility>

namespace game {

// Geodesic helpers on a sphere of the Earth's radius, in double precision: places are given
// longitude first, in degrees.
class GeoDistance {
public:
    static constexpr double EARTH_RADIUS = 6371000;  // metres
    static constexpr double XZ_SCALE = 0.0162626572;

    // The great-circle distance in metres, by the spherical law of cosines.
    static double DistanceBetweenPlaces(double lon1, double lat1, double lon2, double lat2);
    // The initial bearing from the first place to the second, in radians (0 north, π/2 east).
    static double BearingBetweenPlaces(double lon1, double lat1, double lon2, double lat2);
    // The second place as a planar offset from the first, with the distance d and the bearing θ:
    // (d sin(-θ) XZ_SCALE, -d cos θ XZ_SCALE).
    static std::pair<double, double> convertXZ(double lon1, double lat1, double lon2, double lat2);
    static double deg2rad(double degrees);
    static double rad2deg(double radians);
};

}  // namespace game
