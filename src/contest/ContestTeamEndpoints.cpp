/*
 * Sends the requests that fetch eligible cards, save a team, and reserve, release or pay for a
 * season. Each method replaces an empty callback, obtains the client, reports failure if it has
 * none, and otherwise calls Send with one handler for success and one for failure. The season
 * methods also need their id turned into a path segment first. Results reach the caller through
 * the callback, whose first flag is success; the card and team calls add whether the failure was a
 * timeout.
 */
#include "src/contest/ContestAPI.h"
#include "src/contest/ContestRequest.h"
#include "src/contest/ContestUser.h"
#include "src/base/AppConfig.h"

#include "engine/core/Ref.h"

#include <string>
#include <utility>

namespace game {

namespace {

// A team saved: the server's "Success" alert with text, then the callback.
std::function<void(BaseResponse&)> Saved(engine::Ref<APIHandler> api, const char* text,
                                         std::function<void(bool, bool)> callback) {
    // The handler keeps only the pointer text, so it must be given a string that outlives the
    // request, such as a literal. The alert is skipped if the client has gone, but the callback
    // still runs and must not be empty.
    return [api, text, callback](BaseResponse&) {
        if (api) api->CreateAlert("Success", text, 200, std::nullopt);
        callback(true, false);
    };
}

}  // namespace

void ContestAPI::GetAllEligibleCards(const ContestFilterBody& filterBody,
                                     std::function<void(bool, std::vector<Card>, bool)> callback) const {
    // Calling an empty std::function throws, so a do-nothing one stands in and the paths below
    // need no check.
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetAllEligibleCards");
    // Without a client the caller hears at once, before this method returns, of a failure marked
    // as a timeout.
    if (!api) return callback(false, {}, true);
    Send<ContestCardsResponse>(
        *api, Verb::Post, Config().remoteContestseligibleTeamCardsURL, ToJsonText(filterBody), Options(),
        [callback](ContestCardsResponse& reply) { callback(true, std::move(reply.data), false); },
        [callback](bool isTimeout, const ContestCardsResponse&) { callback(false, {}, isTimeout); });
}

void ContestAPI::CreateTeam(const std::string& body, std::function<void(bool, bool)> callback) const {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("CreateTeam");
    if (!api) return callback(false, true);
    Send<BaseResponse>(*api, Verb::Post, Config().remoteContestsDataURL + "/team", body, Options(),
                       Saved(engine::Ref<APIHandler>(api), "YOUR TEAM IS LOCKED \n MAY THE BEST TEAM WIN", callback),
                       [callback](bool isTimeout, const BaseResponse&) { callback(false, isTimeout); });
}

void ContestAPI::ContestTeamUpdate(const std::string& body, std::function<void(bool, bool)> callback) const {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("ContestTeamUpdate");
    if (!api) return callback(false, true);
    // The address is the one CreateTeam posts to; the Put verb is what makes this an update.
    Send<BaseResponse>(*api, Verb::Put, Config().remoteContestsDataURL + "/team", body, Options(),
                       Saved(engine::Ref<APIHandler>(api), "YOUR TEAM IS UPDATED \n MAY THE BEST TEAM WIN", callback),
                       [callback](bool isTimeout, const BaseResponse&) { callback(false, isTimeout); });
}

void ContestAPI::ReserveContest(const std::string& seasonId, std::function<void(bool)> callback) const {
    if (!callback) callback = [](bool) {};
    APIHandler* api = Client("ReserveContest");
    const auto season = PathSegment("ReserveContest", seasonId);
    // This check comes before *season is read, since an id that gives no segment leaves nothing to
    // dereference.
    if (!api || !season) return callback(false);
    const bool vip = ContestUserIsVIP();
    // The refusal's title depends on its status: 400 is "Alert"; the shared handling shows 401 itself.
    APIHandler::ReplyOptions options = Options();
    options.alertOnlyOn401 = true;
    Send<BaseResponse>(
        *api, Verb::Put,
        Config().remoteContestsDataURL + "/season/" + *season + "/reserve?vip=" + (vip ? "True" : "False"), "",
        options, [callback](BaseResponse&) { callback(true); },
        [callback, self = engine::Ref<APIHandler>(api)](bool isTimeout, const BaseResponse& reply) {
            // A timeout raises no alert here, and self is tested because the client may have gone
            // by the time of the reply. A 409, for instance, would be titled "Warning". The
            // callback gets false in each of these cases.
            if (!isTimeout && reply.status != 401 && self)
                self->CreateAlert(reply.status == 400 ? "Alert" : "Warning", reply.message, reply.status, std::nullopt);
            callback(false);
        });
}

void ContestAPI::UnReserveContest(const std::string& seasonId, std::function<void(bool)> callback) const {
    if (!callback) callback = [](bool) {};
    APIHandler* api = Client("UnReserveContest");
    const auto season = PathSegment("UnReserveContest", seasonId);
    if (!api || !season) return callback(false);
    Send<BaseResponse>(*api, Verb::Delete, Config().remoteContestsDataURL + "/season/" + *season + "/unreserve", "",
                       Options(), [callback](BaseResponse&) { callback(true); },
                       [callback](bool, const BaseResponse&) { callback(false); });
}

void ContestAPI::ContestPayment(const std::string& jsonObject, const std::string& seasonId,
                                std::function<void(bool)> callback) const {
    if (!callback) callback = [](bool) {};
    APIHandler* api = Client("ContestPayment");
    const auto season = PathSegment("ContestPayment", seasonId);
    if (!api || !season) return callback(false);
    // The body is sent as given, so jsonObject must already be JSON text.
    Send<BaseResponse>(*api, Verb::Put, Config().remoteContestsDataURL + "/season/" + *season + "/coin-payment",
                       jsonObject, Options(), [callback](BaseResponse&) { callback(true); },
                       [callback](bool, const BaseResponse&) { callback(false); });
}

}  // namespace game
