#pragma once

#include "src/net/EndpointGroup.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct BoxData;
struct BoxPurchaseResponse;
struct BrandData;
struct CoinsBundle;
struct DealsData;
struct DynamicPackData;
struct FreePackModel;
struct PackCollectionBody;
struct PackDetail;
struct PackPurchaseResponse;
struct RemainingTimerModel;
struct StoreDealData;
struct UserVIPResponseData;

// The store's operations: its catalogue, the purchases with coins, the deals, the free pack and
// the user's VIP status. Opening owned packs is PacksAPI's.
class StoreAPI : public EndpointGroup {
public:
    using EndpointGroup::EndpointGroup;
    using PackPurchaseCallback = std::function<void(bool, std::optional<PackPurchaseResponse>, bool isTimeout)>;

    // -- store/StoreEndpoints.cpp
    void GetChaseCardPacks(bool isAsync, const PackCollectionBody& body, const std::string& timeStamp,
                           const std::string& collectionId, const std::string& limit, bool isVIP, bool isChaseCard,
                           bool isDynamic, bool isGuestPack, std::function<void(bool, std::vector<PackDetail>)> callback);
    void GetStoreCoinsList(std::function<void(bool, int status, std::vector<CoinsBundle>)> callback);
    void GetUserPacks(const std::string& timeStamp, int limit,
                      std::function<void(bool, std::vector<PackDetail>, int count, bool isTimeout)> callback);
    // status is the reply's, also on a refusal; 400 when no reply could be read.
    void GetAllBrands(const std::string& timeStamp, const std::string& limit,
                      std::function<void(bool, int status, std::optional<BrandData>)> callback);
    void GetPacks(bool isAsync, const PackCollectionBody& packBody, const std::string& timeStamp,
                  const std::string& brandId, const std::string& limit, const std::string& isVIP,
                  std::function<void(bool, std::vector<PackDetail>, bool isTimeout)> callback);
    void GetBoxList(const std::string& timeStamp, const std::string& brandId, const std::string& limit, bool isVIP,
                    std::function<void(bool, std::vector<BoxData>, bool isTimeout)> callback);

    // -- store/StorePurchaseEndpoints.cpp
    void PurchaseDynamicPackWithCoins(bool isAsync, const DynamicPackData& data, PackPurchaseCallback callback);
    // The same, with data already written flat (and a purchase id after its fields).
    void PurchaseDynamicPackBodyWithCoins(bool isAsync, const std::string& body, PackPurchaseCallback callback);
    void PurchasePackWithCoins(bool isAsync, const std::string& body, PackPurchaseCallback callback);
    // A refusal with status 400 hands on the parsed reply.
    void PurchaseBoxWithCoins(
        bool isAsync, const std::string& body,
        std::function<void(bool, std::vector<PackDetail>, std::optional<BoxPurchaseResponse>, bool isTimeout)> callback);
    void GetDealsData(std::function<void(bool, std::optional<DealsData>)> callback);
    void GetStoreDealsData(int limit, std::function<void(bool, std::vector<StoreDealData>, bool isTimeout)> callback);
    void GetDealAvailableCount(const std::string& deal_id, std::function<void(bool, int available)> callback);

    // -- store/FreePackEndpoints.cpp
    void GetFreePackRemainingTime(std::function<void(bool, std::optional<RemainingTimerModel>)> callback);
    void UpdateFreePackStatus(bool isAsync, std::function<void(bool, std::optional<FreePackModel>, bool isTimeout)> callback);

    // -- store/VIPEndpoints.cpp
    // The first row of the reply; an empty list is a row that expired at 0.
    void GetUserVIPStatus(std::function<void(bool, std::optional<UserVIPResponseData>)> callback);
};

}  // namespace game
