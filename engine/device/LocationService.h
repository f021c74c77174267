#pragma once

namespace engine {

enum class LocationStatus { Stopped, Initializing, Running, Failed };

struct LocationData {
    double latitude = 0;
    double longitude = 0;
    float horizontalAccuracy = 0;  // metres
    double timestamp = 0;          // seconds since 1970
};

// The device's position. A stand-in: the position is whatever was last set, and the service
// runs once started if the user has location turned on.
class LocationService {
public:
    static LocationService& Instance();

    bool isEnabledByUser() const { return _enabledByUser; }
    LocationStatus status() const { return _status; }
    // Meaningful while running.
    LocationData lastData() const { return _lastData; }

    // Runs at once when enabled by the user, else fails.
    void Start();
    void Stop() { _status = LocationStatus::Stopped; }

    // Stand-in values.
    void SetEnabledByUser(bool enabled);
    void SetStatus(LocationStatus status) { _status = status; }
    void SetLastData(const LocationData& data) { _lastData = data; }

private:
    bool _enabledByUser = true;
    LocationStatus _status = LocationStatus::Stopped;
    LocationData _lastData;
};

}  // namespace engine
