/*
 * Builds the capture path from a venue and a card, sends it through the shared card hunter sender
 * and passes on just the reward from the reply.
 */
#include "src/cardhunter/CardHunterAPI.h"
#include "src/cardhunter/CardHunterSend.h"

#include "src/base/AppConfig.h"

namespace game {

void CardHunterAPI::CaptureCard(const std::string& Venue, const std::string& Card, CaptureCallback callback) const {
    // Calling an empty std::function throws, so a no-op stands in and the paths below can call it
    // untested.
    if (!callback) callback = [](auto&&...) {};
    const auto venue = PathSegment("CaptureCard", Venue);
    const auto card = PathSegment("CaptureCard", Card);
    // Both parts must be usable before any request is made; otherwise the callback runs before
    // CaptureCard returns.
    if (!venue || !card) return callback(false, std::nullopt);
    APIHandler* api = Client("CaptureCard");
    APIHandler::ReplyOptions options;
    options.setsClock = false;
    options.alertTitle = nullptr;
    detail::SendCardHunter<CardCaptureResponce>(
        api, api ? Config().CaptureCard + *venue + "/card/" + *card + "/capture" : "", "", options,
        [callback](bool ok, CardCaptureResponce reply, bool) {
            if (!ok) return callback(false, std::nullopt);
            callback(true, std::move(reply.reward));
        },
        true);
}

}  // namespace game
