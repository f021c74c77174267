/*
 * Writes and reads the JSON texts that carry a played card and a user's cards between peers. A
 * played card is serialised twice, first by itself and then as a string field of the message, so
 * reading parses the outer text and then the inner one. A message is taken whole or dropped with a
 * warning.
 */
#include "src/packwars/battle/PeerMessages.h"

#include "engine/formats/BoundedJson.h"
#include "engine/log/Log.h"

#include <exception>

namespace game {

std::string WriteSelectedCardMessage(const Card& card, ECardParameter first, ECardParameter second,
                                     ECardHandState turnState) {
    detail::Json cardJson;
    to_json(cardJson, card);
    SelectedCardMessage message{std::string(ParameterName(first)), std::string(ParameterName(second)),
                                static_cast<int>(turnState), cardJson.dump()};
    detail::Json json;
    to_json(json, message);
    return json.dump();
}

std::optional<OpponentPlay> ReadSelectedCardMessage(const std::string& text) {
    try {
        SelectedCardMessage message;
        from_json(engine::ParseJson<detail::Json>(text), message);
        OpponentPlay play;
        from_json(engine::ParseJson<detail::Json>(message.selectedCard), play.card);
        const auto first = ParseParameter(message.selectedField_1);
        const auto second = ParseParameter(message.selectedField_2);
        // The name "none" is a known member and passes this test; only names outside the enum are
        // dropped.
        if (!first || !second) {
            engine::Log::Warning("PackWars", "card message with an unknown parameter dropped");
            return std::nullopt;
        }
        // Checked while still an int, so the cast below yields only FirstHandCard or
        // SecondHandCard; 0 is refused as well.
        if (message.turnState != 1 && message.turnState != 2) {
            engine::Log::Warning("PackWars", "card message with an unknown hand state dropped");
            return std::nullopt;
        }
        play.first = *first;
        play.second = *second;
        play.turnState = static_cast<ECardHandState>(message.turnState);
        // A standard exception from either parse lands in the handler below, so callers get an
        // empty result, not a throw.
        return play;
    } catch (const std::exception&) {
        engine::Log::Warning("PackWars", "card message that does not parse dropped");
        return std::nullopt;
    }
}

std::string WriteBattleUserCards(const std::vector<Card>& cards) {
    detail::Json json;
    to_json(json, BattleUserCards{cards});
    return json.dump();
}

}  // namespace game
