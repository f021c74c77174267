/*
 * Answers chat and notification requests from fixed samples and two objects in the state.
 * chatFlags maps a channel to the flags sent for it, and notificationsRead holds the ids of the
 * notifications marked read. The POST and PUT handlers write them and the GET handlers read them
 * back. Neither is kept per user: the id in the notification paths is not looked at.
 */
#include "devserver/social/ChatEndpoints.h"

#include "devserver/DevServer.h"
#include "devserver/http/Envelope.h"
#include "devserver/http/JsonFile.h"
#include "devserver/http/RequestChecks.h"
#include "devserver/http/WallClock.h"

#include <string>

namespace devserver {

namespace {

using nlohmann::ordered_json;

// The sample notifications of a user, with the read marks of the state.
ordered_json Notifications(ordered_json& state) {
    ordered_json& read = ObjectAt(state, "notificationsRead");
    const std::int64_t now = NowSeconds();
    ordered_json list = ordered_json::array();
    const struct {
        const char* id;
        const char* message;
        const char* target;
        // Seconds before the request, so the samples never grow old: one is always ten minutes
        // old, the other 25 hours.
        std::int64_t age;
    } samples[] = {
        {"n1", "BO SENT YOU A MESSAGE", "Chat", 600},
        {"n2", "NEW PACKS ARE IN THE STORE", "store", 90000},
    };
    for (const auto& s : samples) {
        list.push_back({{"alert_object", ordered_json::object()},
                        {"id", s.id},
                        {"is_read", read.contains(s.id) ? 1 : 0},
                        {"message", s.message},
                        {"others", {{"t", s.target}}},
                        {"sent_time", now - s.age}});
    }
    return list;
}

}  // namespace

void InstallChatEndpoints(DevServer& server) {
    // The private histories and the partner list: SocialProfileEndpoints.cpp.
    server.Handle("GET", "/chat/history/public/{channel}",
                  [](const DevRequest&, ordered_json&) { return StampedData(ordered_json::array()); });
    server.Handle("POST", "/chat/push", [](const DevRequest&, ordered_json&) { return StampedOk(); });
    server.Handle("GET", "/chat/flagged/{channel}", [](const DevRequest& r, ordered_json& state) {
        ordered_json& flags = ObjectAt(state, "chatFlags");
        const std::string& channel = r.params.at("channel");
        // Tests for the channel first, because indexing an unknown one would add a null entry to
        // the state.
        return StampedData(flags.contains(channel) ? flags[channel] : ordered_json::array());
    });
    server.Handle("POST", "/chat/flag", [](const DevRequest& r, ordered_json& state) {
        const auto body = BoundedBody(r.body);
        if (!body.is_object() || !body.contains("channel_name") || !body["channel_name"].is_string())
            return DevReply::Error(400, "A flag needs its channel.");
        ordered_json& flags = ObjectAt(state, "chatFlags");
        // Indexing creates a null for a channel's first flag, which the next line turns into an
        // array. The whole body is stored, so the flagged list returns each flag as it was sent,
        // repeats included.
        ordered_json& list = flags[body["channel_name"].get<std::string>()];
        if (!list.is_array()) list = ordered_json::array();
        list.push_back(body);
        return StampedOk();
    });
    const std::string notifications = "/notification-service/";
    // Page and limit are ignored; each page holds both samples.
    server.Handle("GET", notifications + "mosval_zarvo/notification/{id}/page/{page}/limit/{limit}",
                  [](const DevRequest&, ordered_json& state) { return StampedData(Notifications(state)); });
    server.Handle("GET", notifications + "mosval/notification/{id}/count", [](const DevRequest&, ordered_json& state) {
        int unread = 0;
        // Counts over the same list the page shows, so the two agree: 2 at first, 1 after n1 is
        // marked.
        for (const auto& n : Notifications(state)) unread += n["is_read"] == 0 ? 1 : 0;
        return StampedData(unread);
    });
    server.Handle("PUT", notifications + "mosval/notification/update", [](const DevRequest& r, ordered_json& state) {
        const auto body = BoundedBody(r.body);
        if (!body.is_object() || !body.contains("notification_id") || !body["notification_id"].is_string())
            return DevReply::Error(400, "Which notification?");
        // Marking twice changes nothing more, and an id outside the samples is stored without
        // effect on the list or the count.
        ObjectAt(state, "notificationsRead")[body["notification_id"].get<std::string>()] = true;
        return StampedOk();
    });
}

}  // namespace devserver
