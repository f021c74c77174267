#pragma once

#include "src/model/Card.h"
#include "src/model/CardBackDetail.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>

namespace game {

// The reverse of a card shown large: the card's own ratings, then the player's statistics of
// the last or current game and of the season, with the date and teams of the game line.
class CardBackView : public engine::Behaviour {
public:
    static constexpr int LINES = 7;
    static constexpr float LOGO_SIDE = 220;
    static constexpr float LOADED_LOGO_SIDE = 360;

    // The card's own data; each time the card turns to its back.
    void SetView(const Card& cardInfo);
    // The statistics, once the card-back reply has succeeded; an absent record changes nothing.
    void SetCardBackDetails(const std::optional<CardBackDetail>& cardDetail);

    // The seven labelled lines of a position group for one record; none outside the five
    // groups ("QB", "RB", "REC", "DEF", "K").
    static std::optional<std::array<std::string, LINES>> StatisticsLines(const std::string& playerPosition,
                                                                        const CardBackMoreInfo& info);
    // A statistic as the platform writes a double: no fixed decimals.
    static std::string NumberText(double value);
    // Milliseconds since 1970 UTC as the device's short local date.
    static std::string ShortDate(std::int64_t milliseconds);

    // Set by the template.
    engine::Ref<engine::Text> powerRankText, countText, positionText, speedText, skillText, powerText, handsText,
        strengthText, multiplierText, playerNameText, teamNameText, gpText, gpAverageText, dateText, teamsText,
        gameLabel;
    engine::Ref<engine::GameObject> powerRankParent, countBackground;
    std::array<engine::Ref<engine::Text>, LINES> gameInfo;
    std::array<engine::Ref<engine::Text>, LINES> seasonInfo;
    engine::Ref<engine::Image> logoImage;
    engine::Ref<engine::Image> speedFill, skillFill, powerFill, handsFill, strengthFill;

private:
    void WriteGameLine(std::int64_t when, const std::string& home, const std::string& away);
};

}  // namespace game
