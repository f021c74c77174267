/*
 * Lists pack-war packs from the store and from the inventory, and requests a free battle pack.
 * Both lists parse the same PackResponse and hand on different parts of it: the store adds the
 * server time, the inventory the count. FreeBattlePack needs more of a refused reply than the
 * shared handling passes on, so it keeps the raw text and parses it a second time.
 */
#include "src/packwars/PackWarsAPI.h"

#include "src/base/AppConfig.h"
#include "src/packwars/PackWarsRequest.h"

#include "engine/formats/BoundedJson.h"
#include "engine/formats/PercentEncoding.h"

#include <exception>
#include <memory>
#include <utility>

namespace game {

using detail::PackWarsOptions;
using detail::PackWarsVerb;
using detail::SendPackWarsRequest;

void PackWarsAPI::ListingPackWarInStore(
    const std::string& vipFlag, std::function<void(bool, std::int64_t, std::vector<PackDetail>)> callback) {
    if (!callback) callback = [](bool, std::int64_t, std::vector<PackDetail>) {};
    APIHandler* api = Client("ListingPackWarInStore");
    if (!api) return callback(false, 0, {});
    const std::string url = Config().remoteConfigURLForStoreBrand + "/unLockedPacks?t=0&l=15&vip=" +
                            engine::PercentEncode(vipFlag) + "&type=pack_wars";
    detail::Json body;
    to_json(body, PackCollectionBody{});
    // The second flag turns on clockFromEveryReply, which the inventory list leaves off. The
    // dumped body is also the text the request is signed over.
    SendPackWarsRequest<PackResponse>(
        *api, PackWarsVerb::Post, url, body.dump(), PackWarsOptions(true, true),
        [callback](PackResponse& reply) { callback(true, reply.timestamp, std::move(reply.data)); },
        [callback](const PackResponse&) { callback(false, 0, {}); });
}

void PackWarsAPI::ListingPackWarInInventory(const std::string& timeStamp, const std::string& limit,
                                            std::function<void(bool, std::vector<PackDetail>, int)> callback) {
    if (!callback) callback = [](bool, std::vector<PackDetail>, int) {};
    APIHandler* api = Client("ListingPackWarInInventory");
    if (!api) return callback(false, {}, 0);
    // The setting carries its own "?".
    const std::string url = Config().listingpackwarininventory + "t=" + engine::PercentEncode(timeStamp) +
                            "&l=" + engine::PercentEncode(limit) + "&type=pack_wars";
    SendPackWarsRequest<PackResponse>(
        *api, PackWarsVerb::Get, url, "", PackWarsOptions(true),
        [callback](PackResponse& reply) { callback(true, std::move(reply.data), reply.count); },
        [callback](const PackResponse&) { callback(false, {}, 0); });
}

void PackWarsAPI::FreeBattlePack(bool, const std::string& body,
                                 std::function<void(bool, std::vector<Card>, std::optional<PackDetail>,
                                                    std::optional<PackPurchaseResponse>)> callback) {
    if (!callback) callback = [](bool, std::vector<Card>, std::optional<PackDetail>, std::optional<PackPurchaseResponse>) {};
    APIHandler* api = Client("FreeBattlePack");
    if (!api) return callback(false, {}, std::nullopt, std::nullopt);
    // A refusal keeps only the envelope; a 400's error_object is read from the text itself.
    auto text = std::make_shared<std::string>();
    // Two handlers share the text: the last one stores it before HandleReply parses the reply, and
    // the failure handler reads it afterwards. If the client is gone by then, nothing is stored
    // and the text stays empty.
    SendPackWarsRequest<PackPurchaseResponse>(
        *api, PackWarsVerb::Post, Config().freeBattlePack, body, PackWarsOptions(true, true),
        [callback](PackPurchaseResponse& reply) {
            // Cards and pack are copied because the whole reply is handed over as well and must
            // still contain them.
            auto cards = reply.data.cards;
            auto pack = reply.data.pack_info;
            callback(true, std::move(cards), std::move(pack), std::move(reply));
        },
        [callback, text](const PackPurchaseResponse& refused) {
            // Any status but 400 ends here with no reply at all; a 500, for example, gives false
            // and three empty values.
            if (refused.status != 400) return callback(false, {}, std::nullopt, std::nullopt);
            PackPurchaseResponse reply;
            try {
                from_json(engine::ParseJson<detail::Json>(*text), reply);
            } catch (const std::exception&) {
                // Parsing may throw halfway and leave the reply partly filled, so it is replaced
                // as a whole by the envelope. The caller of a 400 therefore gets a reply either
                // way.
                reply = refused;
            }
            callback(false, {}, std::nullopt, std::move(reply));
        },
        [text](const std::string& raw) { *text = raw; });
}

}  // namespace game
