/*
 * Turns the flat JSON purchase body of one route into the nested form that BuyWithCoins reads, so
 * that this function alone does the selling and writes the reply.
 */
#include "devserver/store/VIPPurchaseEndpoints.h"

#include "devserver/DevServer.h"
#include "devserver/http/RequestChecks.h"
#include "devserver/store/StoreCatalogue.h"

namespace devserver {

void InstallVIPPurchaseEndpoints(DevServer& server) {
    const std::filesystem::path dataDir = server.dataDir();
    // The flat body's item, type, quantity and purchase id go the way of every coin purchase.
    server.Handle("POST", "/inventory-service/v4/buy/with/coin", [dataDir](const DevRequest& request, nlohmann::ordered_json& state) {
        const auto flat = BoundedBody(request.body);
        if (!flat.is_object()) return DevReply::Error(400, "Invalid request");
        nlohmann::ordered_json attributes = nlohmann::ordered_json::object();
        // Absent keys are left out rather than set to null. Fields not named here go no further.
        for (const char* key : {"item_id", "type", "quantity", "purchase_id"})
            if (flat.contains(key)) attributes[key] = flat[key];
        // Copying the request keeps everything but its body as it came.
        DevRequest wrapped = request;
        wrapped.body = nlohmann::ordered_json{{"attributes", attributes}}.dump();
        return BuyWithCoins(wrapped, state, dataDir);
    });
}

}  // namespace devserver
