/*
 * Provides the single shared compass and gyroscope, each created on first use.
 */
#include "engine/device/Sensors.h"

namespace engine {

Compass& Compass::Instance() {
    static Compass compass;
    return compass;
}

Gyroscope& Gyroscope::Instance() {
    static Gyroscope gyroscope;
    return gyroscope;
}

}  // namespace engine
