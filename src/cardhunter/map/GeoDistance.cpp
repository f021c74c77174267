/*
 * Turns pairs of places in degrees into a distance, a bearing and a planar offset; convertXZ
 * combines the other two, and the trigonometry runs in radians.
 */
#include "src/cardhunter/map/GeoDistance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

double GeoDistance::deg2rad(double degrees) { return degrees * std::numbers::pi / 180; }

double GeoDistance::rad2deg(double radians) { return radians * 180 / std::numbers::pi; }

double GeoDistance::DistanceBetweenPlaces(double lon1, double lat1, double lon2, double lat2) {
    const double p1 = deg2rad(lat1), p2 = deg2rad(lat2);
    const double cosine = std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(deg2rad(lon1 - lon2));
    // Rounding can put the cosine of a tiny angle past 1, where the arc cosine has no value.
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * EARTH_RADIUS;
}

double GeoDistance::BearingBetweenPlaces(double lon1, double lat1, double lon2, double lat2) {
    const double p1 = deg2rad(lat1), p2 = deg2rad(lat2), dl = deg2rad(lon2 - lon1);
    // atan2 keeps the quadrant, so the result lies between -π and π: due west along the equator
    // gives -π/2.
    return std::atan2(std::sin(dl) * std::cos(p2), std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl));
}

std::pair<double, double> GeoDistance::convertXZ(double lon1, double lat1, double lon2, double lat2) {
    const double bearing = BearingBetweenPlaces(lon1, lat1, lon2, lat2);
    const double distance = DistanceBetweenPlaces(lon1, lat1, lon2, lat2);
    // Both axes come out negated: a place 1000 m due east gives x = -16.26 and z near 0, one due
    // north gives z = -16.26.
    return {distance * std::sin(-bearing) * XZ_SCALE, distance * std::cos(bearing) * -XZ_SCALE};
}

}  // namespace game
