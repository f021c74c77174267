#pragma once

#include "devserver/http/DevReply.h"
#include "devserver/http/DevRequest.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace devserver {

class DevServer;

// What other users show of themselves and the viewer's private chats: each user's showcase,
// cards and wish list, the chat partners with their last messages and histories, and the
// deletion of a conversation (refused for the partners listed in the state's
// "chatDeleteRefused"). Installed before the collection and chat endpoints, whose routes for
// the same paths it replaces.
void InstallSocialProfileEndpoints(DevServer& server);

// Another user's cards (POST .../v6/user/cards?u_id=...): 150 cards, 60 a page, by page number from 0.
DevReply FriendCardsPage(const DevRequest& request);

// The registered accounts as rows of the user lists: those whose nick name holds keyword,
// but the viewer; and the one with user id, if any.
nlohmann::ordered_json AccountRows(const DevRequest& request, nlohmann::ordered_json& state, const std::string& keyword);
std::optional<nlohmann::ordered_json> AccountRow(nlohmann::ordered_json& state, const std::string& userId);

}  // namespace devserver
