#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace devserver::ledger {

// Which card copies an account holds: the sample collection's copies ("m<n>-copy<k>") but those
// it gave away ("cards_out"), and the copies it received in trades and sales ("cards_in").
bool Holds(const nlohmann::ordered_json& account, const std::string& cardId);
// The card moves from one account to the other; null stands for a sample user, who has no
// account. The receiver's copy keeps the card's id unless that id is one of its own sample copies.
void Move(nlohmann::ordered_json* from, nlohmann::ordered_json* to, const nlohmann::ordered_json& card);
// Whether the account gave this copy away.
bool GaveAway(const nlohmann::ordered_json& account, const std::string& cardId);
// The copies the account received, card records.
nlohmann::ordered_json Received(const nlohmann::ordered_json& account);

// One of this server's accounts by its user id, null for a sample user.
nlohmann::ordered_json* AccountByUserId(nlohmann::ordered_json& state, const std::string& userId);

}  // namespace devserver::ledger
