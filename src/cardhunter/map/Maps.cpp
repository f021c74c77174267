/*
 * Runs the map from the first location fix to the moving player. Start sets up the sensors and the
 * request's parts, then LoadMap waits for a fix, makes it the centre, fetches the picture and asks
 * for the venues. OnVenues sets maploaded, and from then on Update follows the device until it is
 * more than a kilometre from the centre, which starts a new load. The pair lat and lng is the
 * centre that positions are projected from, while currentlat and currentlan are the latest fix.
 */
#include "src/cardhunter/map/Maps.h"
#include "src/cardhunter/map/MapPlace.h"
#include "src/cardhunter/map/TouchOrbit.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"

#include "src/base/AppConfig.h"
#include "src/base/Utils.h"
#include "src/cardhunter/CardHunterAPI.h"
#include "src/cardhunter/CardHunterController.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/UIManager.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/core/seams/SharedTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/device/LocationService.h"
#include "engine/device/Preferences.h"
#include "engine/device/Sensors.h"
#include "engine/media/Texture.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

#include <algorithm>
#include <any>
#include <cmath>

namespace game {

namespace {

// The fade from 0 to 1 takes about 3.3 seconds.
constexpr float FADE_PER_SECOND = 0.3f;
// In map units: 0.3 is 30 picture pixels, about 573 m on the ground.
constexpr float MOVING_UNITS = 0.3f;
constexpr float RELOAD_KM = 1;

// The cache file of a centre's picture: one per centre, the key never in it.
std::string PictureFileName(float lat, float lng) {
    // Both numbers go through the same PathNumber as in the request, so equal centres give equal
    // names.
    return "staticmap_" + CardHunterAPI::PathNumber(lat) + "_" + CardHunterAPI::PathNumber(lng) + ".png";
}

}  // namespace

// The url is expected to end where the first parameter can follow, since no separator is put
// before "center=". The style goes last and brings its own parameter name.
std::string Maps::StaticMapRequest(const std::string& url, float lat, float lng, const std::string& key,
                                   const std::string& style) {
    return url + "center=" + CardHunterAPI::PathNumber(lat) + "," + CardHunterAPI::PathNumber(lng) +
           "&zoom=" + std::to_string(ZOOM) + "&scale=2&size=1280x1280&key=" + key + "&" + style;
}

void Maps::OnEnable() {
    // While instant-card data is still held, the start point it was measured from is kept.
    if (!mVenuDataResponce) TakeStartPoint();
    FetchSettings();
}

// The style and url have to be in place before StartLoad, as LoadMap builds its request from them.
void Maps::Start() {
    engine::Gyroscope::Instance().enabled = true;
    engine::Compass::Instance().enabled = true;
    if (engine::Preferences::Instance().HasKey("CDStyle")) mapstyle = engine::Preferences::Instance().GetString("CDStyle");
    if (const AppConfig* config = AppConfig::Instance()) url = config->staticMapURL;
    // Transparent at first, so that Update can fade the picture in.
    for (auto& image : mapsImages)
        if (image) image->SetColor({1, 1, 1, 0});
    engine::LocationService::Instance().Start(1.0f, 0.1f);
    auto* controller = CardHunterController::Instance.get();
    if (controller && !engine::Preferences::Instance().HasKey("CardHunterTutorial")) controller->CreateTutorialPopUp();
    StartLoad();
}

void Maps::OnDestroy() {
    engine::LocationService::Instance().Stop();
    ClearVenues();
}

// Clearing maploaded here stops Update at once, so one long move can't start a second load on the
// next frame.
void Maps::StartLoad() {
    maploaded = false;
    engine::StartCoroutine(*this, LoadMap());
}

// Runs across many frames. When no fix comes it ends after the alert with maploaded still false,
// so Update stays idle.
engine::Task Maps::LoadMap() {
    maploaded = false;
    auto& location = engine::LocationService::Instance();
    // One wait is one second, so the user sees the alert after about 8 seconds of initializing.
    int waits = MAX_LOCATION_WAITS;
    while (waits > 0 && location.CheckStatus() == engine::LocationStatus::Initializing) {
        co_await engine::Seconds{1};
        --waits;
    }
    if (waits == 0 || location.status() == engine::LocationStatus::Failed) {
        ShowLocationAlert();
        co_return;
    }
    const engine::LocationData fix = location.lastData();
    // The new centre must be set before the venues are placed, because their positions are
    // projected from it.
    lat = static_cast<float>(fix.latitude);
    lng = static_cast<float>(fix.longitude);
    currentlat = lat;
    currentlan = lng;
    const AppConfig* config = AppConfig::Instance();
    if (config && !url.empty()) {
        // Shared with the callback, which may run after this coroutine and its locals are gone.
        auto arrived = std::make_shared<bool>(false);
        MediaCache::Current().DownloadFile(StaticMapRequest(url, lat, lng, config->staticMapKey, mapstyle), RemoteImageBehaviour::CacheFolder(),
                          PictureFileName(lat, lng), nullptr,
                          [self = engine::Ref(this), arrived](std::shared_ptr<engine::Sprite> picture) {
                              *arrived = true;
                              if (self) self->ShowPicture(std::move(picture));
                          });
        // Named: g++ 12 destroys a temporary awaiter holding a lambda twice.
        const engine::Until pictureCame{[arrived] { return *arrived; }};
        // Waits for the reply and not for success: a null picture also sets the flag, so the
        // venues are still requested. Without a config or url the whole step is skipped.
        co_await pictureCame;
    }
    CardHunterAPI(GameServices::Current().api())
        .GetFeaturePoints({lat, lng}, [self = engine::Ref(this)](bool ok, bool, std::optional<std::vector<CardHunterPoints>> venues) {
            if (self) self->OnVenues(ok, std::move(venues));
        });
    FetchProfilePicture();
    if (auto* controller = CardHunterController::Instance.get()) controller->map = this;
}

// A missing or empty picture changes nothing, so an earlier one stays. The size test also guards
// the divisions below.
void Maps::ShowPicture(std::shared_ptr<engine::Sprite> picture) {
    if (!picture || !picture->texture || picture->texture->width <= 0 || picture->texture->height <= 0) return;
    const auto width = static_cast<float>(picture->texture->width), height = static_cast<float>(picture->texture->height);
    const engine::Rect& r = picture->rect;
    for (auto& image : mapsImages) {
        if (!image) continue;
        image->SetTexture(picture->texture);
        // The sprite may be a part of its texture: a rect of 640 by 640 at 0, 0 in a texture of
        // 1280 gives 0, 0, 0.5, 0.5.
        image->SetUvRect({r.x / width, r.y / height, r.width / width, r.height / height});
        image->gameObject().SetActive(true);
    }
}

void Maps::FetchProfilePicture() {
    DataHandler* data = GameServices::Current().data();
    if (!data || !data->userDataModel || !userPicture) return;
    // The picture may arrive after the map is gone, so the callback holds its own reference and
    // tests it.
    MediaCache::Current().GetProfilePic(data->userDataModel->profile_picture, true, [picture = userPicture](std::shared_ptr<engine::Sprite> sprite) {
        if (picture && sprite) picture->SetSprite(std::move(sprite));
    });
}

// The spinner has to stop here, because without a fix OnVenues, which normally stops it, isn't
// reached.
void Maps::ShowLocationAlert() const {
    Spinner::Current().Stop();
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    AlertModel model;
    model.title = "PERMISSION REQUIRED";
    model.description = "Please enable location sharing under settings";
    model.buttonTitles = {"OK"};
    model.path = SignInTemplates::STORE_ALERT;
    model.buttonTapped = [](bool) {
        if (UIManager* manager = UIManager::Instance()) manager->DismissAllSubviews(std::any());
        if (SceneController* scenes = NavigationServices::Current().sceneController())
            scenes->SwitchScene(SceneType::HomeScene);
    };
    alerts->CreateAlert(std::move(model), false);
}

void Maps::Update() {
    if (!maploaded) return;
    const float dt = engine::Time::deltaTime();
    // The alpha passes 1 on its last step, which ends the colour writes. It isn't reset on a
    // reload, so a later picture appears without a fade.
    if (mapcolorAlpha <= 1) {
        for (auto& image : mapsImages)
            if (image) image->SetColor({1, 1, 1, std::min(mapcolorAlpha, 1.0f)});
        mapcolorAlpha += FADE_PER_SECOND * dt;
    }
    const engine::LocationData fix = engine::LocationService::Instance().lastData();
    currentlat = static_cast<float>(fix.latitude);
    currentlan = static_cast<float>(fix.longitude);
    auto* controller = CardHunterController::Instance.get();
    if (controller && controller->uimanger) {
        controller->uimanger->currentlat = currentlat;
        controller->uimanger->currentlan = currentlan;
    }
    // Comes before the movement test below, which reads the place set here.
    MovePlayer(dt);
    if (!nearEvent) TestNear();
    if (Utils::getDistanceFromLatLonInKm(lat, lng, currentlat, currentlan) > RELOAD_KM) {
        // Returns at once, since the rest would still measure against the old centre.
        StartLoad();
        return;
    }
    MovedAwayTest();
    const MapPlace* place = PlayerPlace();
    // previouspos advances only when the threshold is passed, so small steps add up instead of
    // being lost one by one.
    if (place && controller && (place->ground - previouspos).Magnitude() > MOVING_UNITS) {
        controller->IsPlayerMoving = true;
        previouspos = place->ground;
    }
}

MapPlace* Maps::PlayerPlace() const { return player ? player->GetComponent<MapPlace>() : nullptr; }

// The marker at the fix, turned towards the compass heading.
void Maps::MovePlayer(float deltaTime) {
    MapPlace* place = PlayerPlace();
    if (!place) return;
    const auto [x, y] = GetPixelPostionFromLatLng(currentlat, currentlan);
    place->ground = {x, y};
    const float wanted = engine::Compass::Instance().magneticHeading + adjustAngle;
    // The shorter way round: from 350 to 10 the difference of -340 becomes +20, not almost a full
    // turn back.
    const float turn = std::remainder(wanted - place->heading, 360.0f);
    // Closes a share of the gap each frame: at 0.1 s a turn of 20 degrees moves the heading by 4.
    // The clamp keeps a long frame from overshooting.
    place->heading += turn * std::clamp(2 * deltaTime, 0.0f, 1.0f);
}

// Makes the present place the new base for Update's movement test.
void Maps::CachePlayerPos() {
    if (const MapPlace* place = PlayerPlace()) previouspos = place->ground;
}

void Maps::LockCard(const std::string& id) {
    auto* controller = CardHunterController::Instance.get();
    if (id.empty() || !controller) return;
    // A selection that already has this id is kept. Otherwise the venues are searched one by one,
    // since the table is keyed by touch target and not by id.
    if (!controller->currentSelctedPoint || controller->currentSelctedPoint->id != id) {
        for (const auto& [target, venue] : currentpoints)
            if (venue.id == id) controller->currentSelctedPoint = venue;
    }
    controller->LockSelectedPoint();
}

}  // namespace game
