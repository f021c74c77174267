/*
 * Sends the requests that put a copy into the vault or the showcase or take it out again. The four
 * public methods differ only in the operation name, the list and the direction they hand to
 * InventoryWrite, which checks the client and the id, builds the address and starts a PUT or
 * DELETE. A missing client or a refused id reports false at once and sends nothing.
 */
#include "src/base/AppConfig.h"
#include "src/collection/CollectionAPI.h"
#include "src/core/cards/CardListReply.h"
#include "src/net/APIHandler.h"
#include "src/net/ReplyPresets.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"
#include "engine/formats/PercentEncoding.h"

#include <utility>

namespace game {

namespace {

// Puts a copy into (PUT) or takes it out of (DELETE) the showcase or the vault; api is the
// checked client.
void InventoryWrite(APIHandler* api, const char* operation, bool put, const char* list, const std::string& card_id,
                    APIHandler::BoolCallback callback) {
    // Calling an empty std::function throws, so a no-op stands in before the early returns below
    // use it.
    if (!callback) callback = [](bool) {};
    if (!api) return callback(false);
    // The id becomes part of the path, so it is checked before any address is built from it.
    const auto id = EndpointGroup::PathSegment(operation, card_id);
    if (!id) return callback(false);
    const std::string url = detail::InventoryCards(*AppConfig::Instance(), list) + "/" + *id;
    // The address alone names the list and the copy, so the body is empty and the headers are made
    // for that same empty text.
    auto headers = api->GetHeaders(EHeaderType::Generic, "");
    auto reply = api->BoolReply(NO_CLOCK, std::move(callback));
    if (put) {
        api->nativeAPIHandler->Put(url, "", APIHandler::JSON_CONTENT_TYPE, headers, true, std::move(reply));
    } else {
        api->nativeAPIHandler->Delete(url, "", APIHandler::JSON_CONTENT_TYPE, headers, std::move(reply));
    }
}

}  // namespace

void CollectionAPI::AddKeepSafeUserCard(const std::string& card_id, APIHandler::BoolCallback callback) {
    InventoryWrite(Client("AddKeepSafeUserCard"), "AddKeepSafeUserCard", true, "keepsafe", card_id, std::move(callback));
}

void CollectionAPI::RemoveKeepSafeUserCard(const std::string& card_id, APIHandler::BoolCallback callback) {
    InventoryWrite(Client("RemoveKeepSafeUserCard"), "RemoveKeepSafeUserCard", false, "keepsafe", card_id,
                   std::move(callback));
}

void CollectionAPI::AddShowcaseUserCard(const std::string& card_id, APIHandler::BoolCallback callback) {
    InventoryWrite(Client("AddShowcaseUserCard"), "AddShowcaseUserCard", true, "showcase", card_id, std::move(callback));
}

void CollectionAPI::RemoveShowcaseUserCard(const std::string& card_id, APIHandler::BoolCallback callback) {
    InventoryWrite(Client("RemoveShowcaseUserCard"), "RemoveShowcaseUserCard", false, "showcase", card_id,
                   std::move(callback));
}

}  // namespace game
