/*
 * Sends the card-hunter calls that read, claim, buy and spend covers. Each method gets a client by
 * operation name, hands it to SendCardHunter with the shared clock option, and unpacks the parsed
 * reply for its callback. A failed call reports false with nullopt, and claiming and buying also
 * pass on whether it timed out. An empty callback is allowed and the reply is then dropped.
 */
#include "src/cardhunter/CardHunterAPI.h"
#include "src/cardhunter/CardHunterSend.h"

#include "src/base/AppConfig.h"
#include "src/net/CoinPurchase.h"

namespace game {

namespace {

using detail::SendCardHunter;

// The cover operations move the server clock from every reply that parses.
APIHandler::ReplyOptions ClockFromEveryReply() {
    APIHandler::ReplyOptions options;
    options.clockFromEveryReply = true;
    return options;
}

}  // namespace

void CardHunterAPI::GetCardHunterUserDetails(CoversCallback callback) const {
    APIHandler* api = Client("GetCardHunterUserDetails");
    // Without a client the path is left empty and the null pointer is still passed on, so this
    // method never calls the callback itself; SendCardHunter decides what happens.
    SendCardHunter<UserRemainingCovers>(api, api ? Config().GetUserDetails : "", "", ClockFromEveryReply(),
                                        [callback](bool ok, UserRemainingCovers reply, bool) {
                                            if (!callback) return;
                                            if (!ok) return callback(false, std::nullopt);
                                            callback(true, reply.data.combo);
                                        });
}

void CardHunterAPI::ClaimCovers(ClaimCallback callback) const {
    APIHandler* api = Client("ClaimCovers");
    SendCardHunter<ClaimCoverResponse>(api, api ? Config().ClaimCovers : "", "", ClockFromEveryReply(),
                                       [callback](bool ok, ClaimCoverResponse reply, bool isTimeout) {
                                           if (!callback) return;
                                           if (!ok) return callback(false, std::nullopt, isTimeout);
                                           callback(true, reply.data, false);
                                       });
}

void CardHunterAPI::PurchaseCover(bool isAsync, const std::string& Args, int Quantity, PurchaseCallback callback) const {
    // The empty id makes the other overload send the body as it is. That overload leaves its bool
    // unnamed, so isAsync has no effect on the request.
    PurchaseCover(isAsync, Args, Quantity, "", std::move(callback));
}

void CardHunterAPI::PurchaseCover(bool, const std::string& Args, int Quantity, const std::string& purchaseId,
                                  PurchaseCallback callback) const {
    APIHandler* api = Client("PurchaseCover");
    PurchaseCoverBody body;
    body.attributes.item_id = Args;
    body.attributes.quantity = Quantity;
    // A purchase id is worked into the finished JSON text, not set on the body record, so the body
    // must be complete before this line.
    const std::string text = purchaseId.empty() ? ToJsonText(body) : CoinPurchase::WithPurchaseId(ToJsonText(body), purchaseId);
    SendCardHunter<CoverPurchaseResponse>(api, api ? Config().purchaseCover : "", text,
                                          ClockFromEveryReply(),
                                          [callback](bool ok, CoverPurchaseResponse reply, bool isTimeout) {
                                              if (!callback) return;
                                              if (!ok) return callback(false, std::nullopt, isTimeout);
                                              callback(true, std::move(reply), false);
                                          });
}

}  // namespace game

namespace game {

void CardHunterAPI::ReduceCoversToUser(bool, int coverType, ReduceCallback callback) const {
    APIHandler* api = Client("ReduceCoversToUser");
    // One call spends one cover. Type 0 sets b_cvrs to 1 and any other type sets i_cvrs to 1; the
    // other field keeps its default.
    CoverBody body;
    (coverType != 0 ? body.attributes.i_cvrs : body.attributes.b_cvrs) = 1;
    // The options are a fresh copy for each call, so the alert title set here doesn't reach the
    // other cover operations.
    APIHandler::ReplyOptions options = ClockFromEveryReply();
    options.alertTitle = "Information";
    SendCardHunter<PackResponse>(api, api ? Config().ReduceCoversToUser : "", ToJsonText(body), options,
                                 [callback](bool ok, PackResponse reply, bool) {
                                     if (!callback) return;
                                     if (!ok) return callback(false, std::nullopt);
                                     callback(true, std::move(reply));
                                 });
}

}  // namespace game
