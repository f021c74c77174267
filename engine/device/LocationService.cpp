/*
 * Plays the part of a location service from set values or a script. Start picks the first status
 * and notes the world time, CheckStatus counts down the initialising looks, and lastData picks a
 * fix by the time elapsed since Start.
 */
#include "engine/device/LocationService.h"

#include "engine/core/World.h"

namespace engine {

namespace {

double Now() { return World::Current().clock().time; }

}  // namespace

LocationService& LocationService::Instance() {
    static LocationService service;
    return service;
}

void LocationService::Start() {
    if (!_enabledByUser) {
        _status = LocationStatus::Failed;
        return;
    }
    _startedAt = Now();
    if (!_scripted) {
        _status = LocationStatus::Running;
        return;
    }
    _looksLeft = _script.initialisingLooks;
    _status = _looksLeft > 0 ? LocationStatus::Initializing : _script.then;
}

void LocationService::Start(float desiredAccuracyMetres, float updateDistanceMetres) {
    _desiredAccuracy = desiredAccuracyMetres;
    _updateDistance = updateDistanceMetres;
    Start();
}

LocationStatus LocationService::CheckStatus() {
    // The look that uses up the count still reports Initializing. With 2 looks, the first and
    // second calls return Initializing and the third returns the script's next status; status()
    // does not count.
    if (_status == LocationStatus::Initializing && _scripted && _looksLeft > 0 && --_looksLeft == 0)
        return _status = _script.then, LocationStatus::Initializing;
    return _status;
}

LocationData LocationService::lastData() const {
    if (!_scripted || _status == LocationStatus::Stopped) return _lastData;
    const double elapsed = Now() - _startedAt;
    const LocationData* due = nullptr;
    for (const auto& fix : _script.fixes) {
        // Stopping at the first fix not yet due relies on the fixes being in time order.
        if (fix.afterSeconds > elapsed) break;
        due = &fix.data;
    }
    return due ? *due : _lastData;
}

void LocationService::Script(LocationScript script) {
    // A script equal to the default counts as none; this is tested before the move empties it.
    _scripted = script.initialisingLooks > 0 || script.then != LocationStatus::Running || !script.fixes.empty();
    _script = std::move(script);
}

void LocationService::SetEnabledByUser(bool enabled) {
    _enabledByUser = enabled;
    // Turning location back on does not revive a failed service; that takes another Start.
    if (!enabled && _status != LocationStatus::Stopped) _status = LocationStatus::Failed;
}

}  // namespace engine
