#pragma once

namespace engine {

// The compass: headings in degrees clockwise from north. Stand-in values, set by tests.
struct Compass {
    static Compass& Instance();

    bool enabled = false;
    float magneticHeading = 0;
    float trueHeading = 0;
    float headingAccuracy = 0;  // degrees
};

// The device's orientation in space, as a unit quaternion.
struct Attitude {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Attitude&) const = default;
};

// The gyroscope. Stand-in values, set by tests.
struct Gyroscope {
    static Gyroscope& Instance();

    bool enabled = false;
    Attitude attitude;
};

}  // namespace engine
