/*
 * Keeps the id and body of one purchase at a time, so that Repeat can return exactly the text
 * Begin stored instead of drawing a new id. Starting another purchase overwrites both.
 */
#include "src/net/CoinPurchase.h"

#include "src/base/FeatureRegistry.h"
#include "src/net/PurchaseIds.h"

#include "engine/core/World.h"
#include "engine/formats/Guid.h"
#include "engine/formats/Json.h"
#include "engine/log/Log.h"

namespace game {

namespace {
// The offered ids (tests), else a new GUID.
std::string NewId() {
    // The world is checked first, since the lookup of offered ids is made only when one exists.
    PurchaseIds* ids = engine::World::Exists() ? Offered<PurchaseIds>() : nullptr;
    return ids ? ids->NewPurchaseId() : engine::NewGuid();
}
}  // namespace

const std::string& CoinPurchase::Begin(const std::string& body) {
    _purchaseId = NewId();
    _body = WithPurchaseId(body, _purchaseId);
    _isRepeat = false;
    return _body;
}

const std::string& CoinPurchase::BeginId() {
    _purchaseId = NewId();
    // Drops the previous purchase's body, which belongs to another id.
    _body.clear();
    _isRepeat = false;
    return _purchaseId;
}

const std::string& CoinPurchase::Repeat() {
    _isRepeat = true;
    return _body;
}

std::string CoinPurchase::WithPurchaseId(const std::string& body, const std::string& purchaseId) {
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(body, nullptr, false);
    if (!parsed.is_object()) {
        engine::Log::Warning("CoinPurchase", "a purchase body that is no JSON object goes without its purchase id");
        return body;
    }
    auto attributes = parsed.find("attributes");
    // {"attributes":{"a":1}} gets the id inside "attributes"; {"a":1} gets it beside "a".
    nlohmann::ordered_json& fields = attributes != parsed.end() && attributes->is_object() ? *attributes : parsed;
    fields[PURCHASE_ID_KEY] = purchaseId;
    return parsed.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace game
