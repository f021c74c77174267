/*
 * Runs the instant-card cycle of the map. A settings reply starts a one-second poll; once the
 * player has waited long enough or moved far enough, the poll stops and the cards for the current
 * place are requested, and the reply becomes markers at fixed anchors. MovedAwayTest then measures
 * from where the cards arrived, and cards are removed one by one until ClearInstantSet resets the
 * state. A filled mVenuDataResponce means that a set is out. The callbacks hold a Ref to the map
 * and test it, since it may be gone when they run.
 */
#include "src/cardhunter/map/Maps.h"
#include "src/cardhunter/map/MapMarkers.h"
#include "src/cardhunter/map/TouchOrbit.h"

#include "src/base/Utils.h"
#include "src/cardhunter/CardHunterAPI.h"
#include "src/cardhunter/CardHunterController.h"
#include "src/core/GameServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/LocationService.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"

namespace game {

namespace {

constexpr char CHECK_NAME[] = "CheckTimerAndDistance";

}  // namespace

// The poll starts from the service's last fix; without a running service there is none yet.
void Maps::TakeStartPoint() {
    auto& location = engine::LocationService::Instance();
    _startKnown = location.status() == engine::LocationStatus::Running;
    const engine::LocationData fix = location.lastData();
    mStartLat = static_cast<float>(fix.latitude);
    mStartLng = static_cast<float>(fix.longitude);
}

// Each time the map shows: the settings, whose reply (re)starts the instant-card poll.
void Maps::FetchSettings() {
    CardHunterAPI(GameServices::Current().api()).GetCardHunterSettings([self = engine::Ref(this)](bool ok, std::optional<CardhunterSettings> reply) {
        if (self) self->OnSettings(ok, std::move(reply));
    });
}

void Maps::OnSettings(bool ok, std::optional<CardhunterSettings> reply) {
    auto* controller = CardHunterController::Instance.get();
    // A failed or empty reply leaves the earlier settings and a running poll as they are.
    if (!ok || !reply || !reply->data || !controller) return;
    controller->cardHunterSettings = std::move(reply);
    // With a set already out the poll must not restart; its markers only pop up again.
    if (mVenuDataResponce) {
        for (auto& marker : mMapInstantCardObjs)
            if (marker) PlayPopUp(*marker);
        return;
    }
    // Stopped first, so that a poll still running is replaced and not doubled. The seconds already
    // waited are kept.
    StopInstantCheck();
    TakeStartPoint();
    StartInstantCheck();
}

void Maps::StartInstantCheck() {
    instantCheckRunning = true;
    // One call a second is what lets CheckTimerAndDistance count seconds by adding 1 per call.
    engine::InvokeRepeating(*this, CHECK_NAME, 1, 1, [this] { CheckTimerAndDistance(); });
}

void Maps::StopInstantCheck() {
    instantCheckRunning = false;
    engine::CancelInvoke(*this, CHECK_NAME);
}

void Maps::CheckTimerAndDistance() {
    auto* controller = CardHunterController::Instance.get();
    if (!controller || !controller->cardHunterSettings || !controller->cardHunterSettings->data) return;
    const CDSettings& settings = *controller->cardHunterSettings->data;
    // Tested before the count goes up: with a time of 3 the timer reaches 3 on the third call, and
    // the fourth one passes.
    const bool reached = mCurrentPlaceTimer >= static_cast<float>(settings.instant_time_in_sec);
    if (!reached) mCurrentPlaceTimer += 1;
    if (!_startKnown && maploaded) {  // no fix when the poll began: it starts from the first one
        mStartLat = currentlat;
        mStartLng = currentlan;
        _startKnown = true;
    }
    // Without a start point or a loaded map the distance is 0, so with a radius above 0 only the
    // waiting time can end the poll.
    distanceIS = _startKnown && maploaded ? Utils::getDistanceFromLatLonInMetres(mStartLat, mStartLng, currentlat, currentlan) : 0;
    if (!reached && distanceIS < static_cast<float>(settings.instant_radius_in_meters)) return;
    // The poll ends before the request goes out; otherwise a slow reply would let the next tick
    // send another.
    StopInstantCheck();
    mDestroyCalled = false;
    CardHunterAPI(GameServices::Current().api())
        .GetUserInstantCardVenu({currentlat, currentlan}, [self = engine::Ref(this)](bool ok, std::optional<std::vector<CardHunterPoints>> cards) {
            if (self) self->OnInstantCards(ok, std::move(cards));
        });
}

void Maps::OnInstantCards(bool ok, std::optional<std::vector<CardHunterPoints>> cards) {
    if (!ok || !cards || cards->empty()) {
        // No set is out now, so the next good settings reply starts the poll again.
        mVenuDataResponce.reset();
        return;
    }
    for (auto& marker : mMapInstantCardObjs)
        if (marker) engine::Destroy(*marker);
    mMapInstantCardObjs.clear();
    mVenuDataResponce = std::move(cards);
    // From here the start point is where the cards were received, the centre that MovedAwayTest
    // measures from.
    mStartLat = currentlat;
    mStartLng = currentlan;
    engine::GameObject& parent = instantParent ? *instantParent : gameObject();
    for (std::size_t i = 0; i < mVenuDataResponce->size() && i < mPointsPositions.size(); ++i) {
        CardHunterPoints& card = (*mVenuDataResponce)[i];
        engine::GameObject& marker = BuildInstantMarker(parent, card.id, mPointsPositions[i]);
        // The tap carries the card's id and not a pointer, because the vector holding the card can
        // be replaced; OnInstantTapped looks it up again.
        if (auto* button = marker.FindChild("Map_Card")->GetComponent<engine::Button>())
            button->onClick.Add([self = engine::Ref(this), id = card.id] {
                if (self) self->OnInstantTapped(id);
            });
        PlayPopUp(marker);
        card.obj = &marker;
        mMapInstantCardObjs.emplace_back(&marker);
    }
    mAllowDistanceChecking = true;
}

// A tap on an instant card: the camera flies there, then the card is taken to the lock.
void Maps::OnInstantTapped(const std::string& id) {
    auto* controller = CardHunterController::Instance.get();
    if (!controller || !controller->uimanger || !mVenuDataResponce || !MapTouchAllowed()) return;
    for (const CardHunterPoints& card : *mVenuDataResponce) {
        if (card.id != id || !card.obj) continue;
        if (!controller->CanProcedToAR()) return;
        // The card is copied into the callback, since the set may be cleared while the camera is
        // still flying.
        FlyToMarker(*card.obj, [self = engine::Ref(this), card] {
            auto* c = CardHunterController::Instance.get();
            if (!self || !c || !c->uimanger) return;
            c->currentSelctedPoint = card;
            c->uimanger->ShowVenueView(card.properties.img_url, card.properties.name, card.properties.addr, true);
            // While this is set, MovedAwayTest leaves the cards alone however far the player
            // walks.
            self->mIsInArMode = true;
        });
        return;
    }
}

// Walked beyond the set's radius from where it was handed out: the set goes, the poll restarts.
void Maps::MovedAwayTest() {
    if (!mAllowDistanceChecking || !mVenuDataResponce || mMapInstantCardObjs.empty()) return;
    mCurrentDistance = Utils::getDistanceFromLatLonInMetres(mStartLat, mStartLng, currentlat, currentlan);
    // The first card's radius serves for the whole set, and a player exactly on it keeps the
    // cards.
    if (mCurrentDistance <= mVenuDataResponce->front().radius || mIsInArMode || mDestroyCalled) return;
    mDestroyCalled = true;
    // A copy is walked because DestroyInstantVenuCard resets mVenuDataResponce when the last card
    // goes, which would end the vector in mid-loop.
    const std::vector<CardHunterPoints> cards = *mVenuDataResponce;
    for (const CardHunterPoints& card : cards) DestroyInstantVenuCard(card);
    if (mVenuDataResponce) ClearInstantSet();  // cards beyond the anchors had no marker
    // This has to follow the clearing, as ClearInstantSet stops the poll.
    StartInstantCheck();
}

void Maps::DestroyInstantVenuCard(const std::optional<CardHunterPoints>& card) {
    if (!card || !mVenuDataResponce) return;
    for (auto& marker : mMapInstantCardObjs) {
        // BuildInstantMarker names each marker by its card's id, so the name finds it.
        if (!marker || marker->name() != card->id) continue;
        engine::Destroy(*marker);
        // The slot is emptied, not erased; the loops over the markers skip empty slots.
        marker = nullptr;
        ++mCardsCapturedCount;
        break;
    }
    // For three cards that all have markers, the third removal brings the count to 3 and clears
    // the set.
    if (static_cast<std::size_t>(mCardsCapturedCount) < mVenuDataResponce->size()) return;
    ClearInstantSet();
}

// The whole set is gone: the poll stops until the map shows again, counting from zero.
void Maps::ClearInstantSet() {
    StopInstantCheck();
    mCardsCapturedCount = 0;
    distanceIS = mCurrentDistance = mCurrentPlaceTimer = 0;
    mStartLat = currentlat;
    mStartLng = currentlan;
    for (auto& marker : mMapInstantCardObjs)
        if (marker) engine::Destroy(*marker);
    mMapInstantCardObjs.clear();
    mVenuDataResponce.reset();
}

}  // namespace game
