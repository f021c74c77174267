#pragma once

#include "src/cardhunter/records/CardHunterRecords.h"
#include "src/cardhunter/records/CoverRecords.h"
#include "src/model/PackDetail.h"
#include "src/net/EndpointGroup.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

struct ComboDetail;

// Card hunter's server operations. Each callback runs exactly once on the main thread.
class CardHunterAPI : public EndpointGroup {
public:
    using LatLon = std::pair<float, float>;  // latitude, longitude in degrees
    using SettingsCallback = std::function<void(bool, std::optional<CardhunterSettings>)>;
    // (success, internet, venues): internet is true only for a refusal other than 401 and 426.
    using VenuesCallback = std::function<void(bool, bool internet, std::optional<std::vector<CardHunterPoints>>)>;
    using PointsCallback = std::function<void(bool, std::optional<std::vector<CardHunterPoints>>)>;
    using LockCallback = std::function<void(bool, std::optional<LockedCardResponseModel>)>;
    using CoversCallback = std::function<void(bool, std::optional<Combo>)>;
    using ClaimCallback = std::function<void(bool, std::optional<ClaimCoverResponseData>, bool isTimeout)>;
    using PurchaseCallback = std::function<void(bool, std::optional<CoverPurchaseResponse>, bool isTimeout)>;
    using ReduceCallback = std::function<void(bool, std::optional<PackResponse>)>;
    using CaptureCallback = std::function<void(bool, std::optional<StreakRewardData>)>;

    using EndpointGroup::EndpointGroup;

    // A coordinate as it goes into a path: the shortest text of up to seven significant digits.
    static std::string PathNumber(float value);

    // -- cardhunter/CardHunterMapEndpoints.cpp
    void GetCardHunterSettings(SettingsCallback callback) const;
    void GetFeaturePoints(LatLon pos, VenuesCallback callback) const;
    void GetUserInstantCardVenu(LatLon pos, PointsCallback callback) const;
    void LockCard(const std::string& VenueId, LockCallback callback) const;

    // -- cardhunter/CoverEndpoints.cpp
    void GetCardHunterUserDetails(CoversCallback callback) const;
    void ClaimCovers(ClaimCallback callback) const;
    // isAsync is accepted and ignored: every request is asynchronous.
    void PurchaseCover(bool isAsync, const std::string& Args, int Quantity, PurchaseCallback callback) const;
    // The same under a purchase id, sent after the named fields: a repeat is bought once.
    void PurchaseCover(bool isAsync, const std::string& Args, int Quantity, const std::string& purchaseId,
                       PurchaseCallback callback) const;
    // One hard cover when coverType is not 0, else one sleeve; isAsync as above.
    void ReduceCoversToUser(bool isAsync, int coverType, ReduceCallback callback) const;

    // -- cardhunter/CaptureEndpoints.cpp
    // A refusal gives (false, none) without an alert; the reply does not move the clock.
    void CaptureCard(const std::string& Venue, const std::string& Card, CaptureCallback callback) const;

    // -- cardhunter/CardHunterEndpoints.cpp: the store of covers
    void GetStoreForCovers(const std::string& timeStamp,
                           std::function<void(bool, int timestamp, int freeTime, std::vector<ComboDetail>)> callback);
};

}  // namespace game
