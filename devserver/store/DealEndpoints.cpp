#include "devserver/store/DealEndpoints.h"

#include "devserver/DevServer.h"
#include "devserver/http/DevReply.h"
#include "devserver/http/DevRequest.h"
#include "devserver/http/Envelope.h"

namespace devserver {

void InstallDealEndpoints(DevServer& server) {
    // A deal without an id is no deal: the reply the server gives while none runs.
    server.Handle("GET", "/deals", [](const DevRequest&, nlohmann::ordered_json&) {
        return Envelope("No active deal").Stamp(1700000000).Data({{"_id", ""}, {"deals_expires", 0}});
    });
}

}  // namespace devserver
