/*
 * Sends the signed PUT request that marks owned packs as opened and hands the cards in the reply
 * to the caller. The pack type decides both the address version and the shape of the body, and the
 * two choices have to agree. The callback gets true with the cards on success, or false with an
 * empty list on failure, including when there is no API client.
 */
#include "src/core/packs/PacksAPI.h"

#include "src/base/AppConfig.h"
#include "src/base/JsonRecord.h"
#include "src/model/PackRecords.h"
#include "src/net/SignedRequest.h"

#include <utility>

// The opening of owned packs, which the store, its pop-ups and the spin wheel's rewards ask.
namespace game {

using detail::RequestVerb;
using detail::SendSignedRequest;

namespace {

// The opening body's arrays: the builder writes a list nothing was added to as null.
detail::Json ListOrNull(const std::vector<std::string>& items) {
    if (items.empty()) return nullptr;
    detail::Json list = detail::Json::array();
    for (const std::string& item : items) list.push_back(item);
    return list;
}

std::string OpeningBody(bool is_fotl, const std::vector<std::string>& packIds, const PackDetail& item) {
    detail::Json attributes = detail::Json::object();
    // A dynamic item asking for 5 cards sends "5" as a string with its own pack_id, and packIds is
    // ignored; other types send only the pack_ids list.
    if (item.pack_type == "dynamic") {
        attributes["dynamic_no_of_cards"] = std::to_string(item.dynamic_no_of_cards);
        attributes["collection_ids"] = ListOrNull(item.collection_ids);
        attributes["pack_id"] = item.pack_id;
    } else {
        attributes["pack_ids"] = ListOrNull(packIds);
    }
    attributes["is_opened"] = 1;
    if (is_fotl) attributes["is_fotl"] = true;
    detail::Json body = detail::Json::object();
    body["attributes"] = std::move(attributes);
    // Compact output with non-ASCII text left as it is; the replace handler substitutes invalid
    // UTF-8, where the default would throw.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void PacksAPI::UpdatePackStatusForPackId(bool is_fotl, const std::vector<std::string>& packIds, const PackDetail& item,
                                           std::function<void(bool, std::vector<Card>)> callback) {
    // An empty std::function throws when called, so a missing callback becomes one that does
    // nothing and the paths below need no check.
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("UpdatePackStatusForPackId");
    if (!api) return callback(false, {});
    const AppConfig* config = &Config();
    // Tests the same pack_type as OpeningBody; change both together, or a body goes to the wrong
    // version.
    const std::string version = item.pack_type == "dynamic" ? "/v4" : "/v3";
    APIHandler::ReplyOptions options;
    options.emptyIsTimeout = false;
    options.clockFromEveryReply = true;
    SendSignedRequest<UpdatePackResponse>(
        *api, RequestVerb::Put, config->remoteConfigURLForPurchaseWithCoin + version + "/user/packs",
        OpeningBody(is_fotl, packIds, item), options,
        [callback](UpdatePackResponse& reply) { callback(true, std::move(reply.data)); },
        [callback](bool, const UpdatePackResponse&) { callback(false, {}); });
}

}  // namespace game
