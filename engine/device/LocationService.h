#pragma once

#include <vector>

namespace engine {

enum class LocationStatus { Stopped, Initializing, Running, Failed };

struct LocationData {
    double latitude = 0;
    double longitude = 0;
    float horizontalAccuracy = 0;  // metres
    double timestamp = 0;          // seconds since 1970
};

// What the stand-in plays back from its next Start: a number of status looks that report
// initialising, the status that follows them, and fixes that take over at their time.
struct LocationScript {
    struct Fix {
        double afterSeconds = 0;  // world time since Start
        LocationData data;
    };
    int initialisingLooks = 0;
    LocationStatus then = LocationStatus::Running;
    std::vector<Fix> fixes;  // in time order
};

// The device's position. A stand-in: the position is whatever was last set or scripted, and the
// service runs once started if the user has location turned on.
class LocationService {
public:
    static LocationService& Instance();

    bool isEnabledByUser() const { return _enabledByUser; }
    LocationStatus status() const { return _status; }
    // One look at the status, as a caller polling for the service to come up makes it; a
    // scripted start reports initialising for its number of looks.
    LocationStatus CheckStatus();
    // The latest fix: the last scripted one that is due, else the one set.
    LocationData lastData() const;

    // Runs at once when enabled by the user, else fails; a script decides otherwise.
    void Start();
    void Start(float desiredAccuracyMetres, float updateDistanceMetres);
    void Stop() { _status = LocationStatus::Stopped; }
    float desiredAccuracy() const { return _desiredAccuracy; }
    float updateDistance() const { return _updateDistance; }

    // Stand-in values.
    void SetEnabledByUser(bool enabled);
    void SetStatus(LocationStatus status) { _status = status; }
    void SetLastData(const LocationData& data) { _lastData = data; }
    // Played from the next Start on; an empty script restores the plain stand-in.
    void Script(LocationScript script);
    // Back to a fresh stand-in (tests).
    void Reset() { *this = LocationService(); }

private:
    bool _enabledByUser = true;
    LocationStatus _status = LocationStatus::Stopped;
    LocationData _lastData;
    LocationScript _script;
    bool _scripted = false;
    int _looksLeft = 0;
    double _startedAt = 0;
    float _desiredAccuracy = 0, _updateDistance = 0;
};

}  // namespace engine
