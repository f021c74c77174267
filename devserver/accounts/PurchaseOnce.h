#pragma once

#include "devserver/DevServer.h"
#include "devserver/http/DevReply.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace devserver {

// A purchase with coins that names a "purchase_id" is made once per user: the same id again is
// answered with the first purchase's reply and charges nothing. Only a purchase that went
// through is kept; a refused one charged nothing and may be tried again. For tests, a number
// in the state's "loseNextPurchaseReplies" makes that many purchases and answers each with an
// empty body, as a connection that closed before its reply.
DevReply PurchaseOnce(nlohmann::ordered_json& state, const std::string& user, const nlohmann::ordered_json& fields,
                      const std::function<DevReply()>& purchase);

// purchase made once per purchase id of the bearer's account: the id is read from the body's
// "attributes", or from the body itself when it has none.
DevServer::Handler OncePerPurchaseId(DevServer::Handler purchase);

}  // namespace devserver
