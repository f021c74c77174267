#include "devserver/store/DealEndpoints.h"

#include "devserver/http/DevReply.h"
#include "devserver/http/DevRequest.h"
#include "devserver/DevServer.h"

namespace devserver {

void InstallDealEndpoints(DevServer& server) {
    // A deal without an id is no deal: the reply the server gives while none runs.
    server.Handle("GET", "/deals", [](const DevRequest&, nlohmann::ordered_json&) {
        return DevReply::Json(200, {{"status", 200}, {"message", "No active deal"}, {"timestamp", 1700000000},
                                    {"data", {{"_id", ""}, {"deals_expires", 0}}}});
    });
}

}  // namespace devserver
