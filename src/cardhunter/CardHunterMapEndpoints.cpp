/*
 * Sends card hunter's requests for its settings, for the data around a position and for locking a
 * venue's card. Each request method gets a client, appends any path parts to a configured endpoint
 * and hands SendCardHunter a lambda that turns the reply into the caller's callback, with an empty
 * optional on failure. A null client still reaches that callback, because SendCardHunter answers
 * it as a timeout; the URL is therefore built only when a client exists.
 */
#include "src/cardhunter/CardHunterAPI.h"
#include "src/cardhunter/CardHunterSend.h"

#include "src/base/AppConfig.h"

#include "engine/formats/PercentEncoding.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

namespace game {

namespace {

using detail::SendCardHunter;

APIHandler::ReplyOptions NoClock() {
    APIHandler::ReplyOptions options;
    options.setsClock = false;
    return options;
}

// Adds a slash only between the two numbers, so whatever separates them from the endpoint has to
// be part of the configured string.
std::string PositionPath(CardHunterAPI::LatLon pos) {
    return engine::PercentEncode(CardHunterAPI::PathNumber(pos.first)) + "/" +
           engine::PercentEncode(CardHunterAPI::PathNumber(pos.second));
}

}  // namespace

std::string CardHunterAPI::PathNumber(float value) { return fmt::format("{:.7g}", value); }

void CardHunterAPI::GetCardHunterSettings(SettingsCallback callback) const {
    APIHandler* api = Client("GetCardHunterSettings");
    APIHandler::ReplyOptions options;
    options.clockFromEveryReply = true;
    options.alertTitle = nullptr;
    SendCardHunter<CardhunterSettings>(api, api ? Config().CardHunterSettings : "", "", options,
                                       [callback](bool ok, CardhunterSettings reply, bool) {
                                           if (!callback) return;
                                           if (!ok) return callback(false, std::nullopt);
                                           callback(true, std::move(reply));
                                       });
}

void CardHunterAPI::GetFeaturePoints(LatLon pos, VenuesCallback callback) const {
    APIHandler* api = Client("GetFeaturePoints");
    SendCardHunter<CardHunterResponseModel>(
        api, api ? Config().GetFeaturePoints + PositionPath(pos) : "", "", NoClock(),
        [callback](bool ok, CardHunterResponseModel reply, bool isTimeout) {
            if (!callback) return;
            if (ok) return callback(true, false, std::move(reply.data));
            // Separates a refusal by the server from other failures: status 500 gives true, while
            // a timeout, a null client, 401 or 426 gives false.
            const bool internet = !isTimeout && reply.status != 401 && reply.status != 426;
            callback(false, internet, std::nullopt);
        });
}

void CardHunterAPI::GetUserInstantCardVenu(LatLon pos, PointsCallback callback) const {
    APIHandler* api = Client("GetUserInstantCardVenu");
    SendCardHunter<CardHunterResponseModel>(api, api ? Config().CardHunterUserInstantCardVenu + PositionPath(pos) : "",
                                            "", NoClock(), [callback](bool ok, CardHunterResponseModel reply, bool) {
                                                if (!callback) return;
                                                if (!ok) return callback(false, std::nullopt);
                                                callback(true, std::move(reply.data));
                                            });
}

void CardHunterAPI::LockCard(const std::string& VenueId, LockCallback callback) const {
    // The id becomes a path element of its own, and an empty one or a dot segment would make the
    // URL name a different path. The callback then runs before LockCard returns, and no request is
    // sent.
    if (VenueId.empty() || VenueId == "." || VenueId == "..") {
        engine::Log::Error("CardHunterAPI", "LockCard: no usable venue id");
        if (callback) callback(false, std::nullopt);
        return;
    }
    APIHandler* api = Client("LockCard");
    APIHandler::ReplyOptions options = NoClock();
    options.alertTitle = "Information";
    SendCardHunter<LockedCardResponseModel>(
        api, api ? Config().LockCard + engine::PercentEncode(VenueId) + "/card" : "", "", options,
        [callback](bool ok, LockedCardResponseModel reply, bool) {
            if (!callback) return;
            if (!ok) return callback(false, std::nullopt);
            callback(true, std::move(reply));
        });
}

}  // namespace game
