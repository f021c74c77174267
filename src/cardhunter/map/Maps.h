#pragma once

#include "src/cardhunter/records/CardHunterRecords.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The location map: waits for the device's fix, lists the venues around it with their
// countdowns, lights the ones the user is near and locks the one tapped.
class Maps : public engine::Behaviour {
public:
    static constexpr float metersPerPixel = 19.10925f;
    static constexpr int MAX_LOCATION_WAITS = 8;

    // Map units (100 image pixels) east and north of the picture's centre (lat, lng). The same
    // metres per degree on both axes; south of the equator one unit further from the centre line.
    static std::pair<float, float> Project(float centreLat, float centreLng, float _lat, float _lng);
    std::pair<float, float> GetPixelPostionFromLatLng(float _lat, float _lng) const { return Project(lat, lng, _lat, _lng); }
    // Near within the larger of 100 m and the venue's radius, the limit included.
    static bool IsNear(float metres, float radius);

    void LockCard(const std::string& id);
    void PlaceVenues(std::vector<CardHunterPoints> venues);
    // A tap on a venue's marker: near venues lock, far ones open the venue panel.
    void OnVenueTapped(engine::GameObject& touchTarget);

    float lat = 0, lng = 0;
    float currentlat = 0, currentlan = 0;
    bool maploaded = false;
    std::map<const engine::GameObject*, CardHunterPoints> currentpoints;
    std::vector<engine::Ref<engine::GameObject>> venuePoints;
    engine::Ref<engine::GameObject> venueParent;  // set by the template

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task LoadMap();
    void ShowLocationAlert() const;
    void ClearVenues();
    void OnVenues(bool ok, std::optional<std::vector<CardHunterPoints>> venues);
    void StartLoad();
};

}  // namespace game
