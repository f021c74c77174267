#pragma once

#include "src/cardhunter/records/CardHunterRecords.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RawImage;
struct Sprite;
}  // namespace engine

namespace game {

class MapPlace;
class TouchOrbit;

// The location map: waits for the device's fix, shows the static-map picture around it with the
// venues and their countdowns, polls for instant cards around the user, moves the user's marker,
// lights the venues the user is near and locks the one tapped.
class Maps : public engine::Behaviour {
public:
    static constexpr float metersPerPixel = 19.10925f;
    static constexpr int MAX_LOCATION_WAITS = 8;
    static constexpr float PIXELS_PER_UNIT = 100;  // the picture's pixels per map unit
    static constexpr int ZOOM = 15;

    // Map units (100 image pixels) east and north of the picture's centre (lat, lng). The same
    // metres per degree on both axes; south of the equator one unit further from the centre line.
    static std::pair<float, float> Project(float centreLat, float centreLng, float _lat, float _lng);
    std::pair<float, float> GetPixelPostionFromLatLng(float _lat, float _lng) const { return Project(lat, lng, _lat, _lng); }
    // Near within the larger of 100 m and the venue's radius, the limit included.
    static bool IsNear(float metres, float radius);
    // The static-map request for a centre: url, centre, zoom, scale, size, key and style.
    static std::string StaticMapRequest(const std::string& url, float lat, float lng, const std::string& key,
                                        const std::string& style);

    // -- map/Maps.cpp
    void LockCard(const std::string& id);
    void CachePlayerPos();
    // Whether a tap on the map may act now: no alert, panel, store, blocking or loading.
    bool MapTouchAllowed() const;
    // The camera flies to marker and runs reached on arrival; without a camera at once.
    void FlyToMarker(engine::GameObject& marker, std::function<void()> reached);

    // -- map/MapVenues.cpp
    void PlaceVenues(std::vector<CardHunterPoints> venues);
    // A tap on a venue's marker: the camera flies there, then near venues lock, far ones open the panel.
    void OnVenueTapped(engine::GameObject& touchTarget);

    // -- map/MapInstantCards.cpp
    void OnSettings(bool ok, std::optional<CardhunterSettings> reply);
    void CheckTimerAndDistance();
    void OnInstantCards(bool ok, std::optional<std::vector<CardHunterPoints>> cards);
    void DestroyInstantVenuCard(const std::optional<CardHunterPoints>& card);
    void OnInstantTapped(const std::string& id);

    float lat = 0, lng = 0;
    float currentlat = 0, currentlan = 0;
    std::string url, mapstyle;
    bool maploaded = false;
    bool nearEvent = false;  // turns the near test off; nothing sets it
    float mapcolorAlpha = 0;
    float adjustAngle = 0;
    engine::Vector2 previouspos;
    std::map<const engine::GameObject*, CardHunterPoints> currentpoints;
    std::vector<engine::Ref<engine::GameObject>> venuePoints;

    // The instant-card poll.
    std::optional<std::vector<CardHunterPoints>> mVenuDataResponce;
    std::vector<engine::Ref<engine::GameObject>> mMapInstantCardObjs;
    float mStartLat = 0, mStartLng = 0;
    float mCurrentPlaceTimer = 0;
    float distanceIS = 0, mCurrentDistance = 0;
    bool mAllowDistanceChecking = false;
    bool mDestroyCalled = false;
    bool mIsInArMode = false;
    int mCardsCapturedCount = 0;
    bool instantCheckRunning = false;

    // Set by the template.
    engine::Ref<engine::GameObject> venueParent, instantParent, player;
    engine::Ref<engine::Image> userPicture;
    std::vector<engine::Ref<engine::RawImage>> mapsImages;  // drawn on the ground by MapDrawing
    std::vector<engine::Vector2> mPointsPositions;  // instant-card anchors, in map units
    engine::Ref<TouchOrbit> touchOrbit;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // -- map/Maps.cpp
    engine::Task LoadMap();
    void ShowLocationAlert() const;
    void ShowPicture(std::shared_ptr<engine::Sprite> picture);
    void FetchProfilePicture();
    void MovePlayer(float deltaTime);
    MapPlace* PlayerPlace() const;
    void StartLoad();
    // -- map/MapVenues.cpp
    void ClearVenues();
    void OnVenues(bool ok, std::optional<std::vector<CardHunterPoints>> venues);
    void TestNear();
    // -- map/MapInstantCards.cpp
    void FetchSettings();
    void TakeStartPoint();
    void StartInstantCheck();
    void StopInstantCheck();
    void MovedAwayTest();
    void ClearInstantSet();

    bool _startKnown = false;
};

}  // namespace game
