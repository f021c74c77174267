#include "devserver/accounts/PurchaseOnce.h"

#include "devserver/accounts/Accounts.h"
#include "devserver/http/JsonFile.h"

namespace devserver {

namespace {

using nlohmann::ordered_json;

// The reply made the purchase: status 200 outside and in its envelope.
bool WentThrough(const DevReply& reply) {
    if (reply.status != 200) return false;
    const ordered_json body = ordered_json::parse(reply.body, nullptr, false);
    return body.is_object() && body.value("status", 0) == 200;
}

// The first reply kept under the user's purchase id, or the purchase made now (and kept).
DevReply KeptOrMade(ordered_json& state, const std::string& user, const ordered_json& fields,
                    const std::function<DevReply()>& purchase) {
    const auto id = fields.is_object() ? fields.find("purchase_id") : fields.end();
    if (!fields.is_object() || id == fields.end() || !id->is_string() || id->get<std::string>().empty() || user.empty())
        return purchase();
    const std::string key = id->get<std::string>();
    if (const ordered_json& kept = state["purchaseIds"][user]; kept.contains(key) && kept[key].is_object()) {
        DevReply first;
        first.status = kept[key].value("status", 200);
        first.contentType = kept[key].value("contentType", std::string("application/json"));
        first.body = kept[key].value("body", std::string());
        return first;
    }
    DevReply reply = purchase();
    // Looked up again: the purchase may have added keys to the state, which moves its members.
    if (WentThrough(reply))
        state["purchaseIds"][user][key] = {{"status", reply.status}, {"contentType", reply.contentType}, {"body", reply.body}};
    return reply;
}

}  // namespace

DevReply PurchaseOnce(ordered_json& state, const std::string& user, const ordered_json& fields,
                      const std::function<DevReply()>& purchase) {
    DevReply reply = KeptOrMade(state, user, fields, purchase);
    const auto lose = state.find("loseNextPurchaseReplies");
    if (lose == state.end() || !lose->is_number_integer() || lose->get<int>() < 1) return reply;
    *lose = lose->get<int>() - 1;
    reply.body.clear();
    return reply;
}

DevServer::Handler OncePerPurchaseId(DevServer::Handler purchase) {
    return [purchase = std::move(purchase)](const DevRequest& request, ordered_json& state) {
        const ordered_json* account = AccountOf(request, state);
        // Without a session the mini-game endpoints play as "guest"; so are its purchases kept.
        const std::string user = account ? TextAt(*account, "_id") : std::string("guest");
        const ordered_json body = ordered_json::parse(request.body, nullptr, false);
        const bool nested = body.is_object() && body.contains("attributes") && body["attributes"].is_object();
        const ordered_json fields = nested ? body["attributes"] : body;
        return PurchaseOnce(state, user, fields, [&] { return purchase(request, state); });
    };
}

}  // namespace devserver
