/*
 * Turns points, game records and multiplier counts into display texts, without any state of its
 * own.
 */
#include "src/contest/details/DetailsTexts.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

std::string PointsText(double points) {
    // NaN and infinity would otherwise be printed as "nan" and "inf".
    if (!std::isfinite(points)) return "0";
    return fmt::format("{}", points);
}

std::string PointsTextN2(double points) {
    if (!std::isfinite(points)) points = 0;
    // The sign is left out here so that it does not count as a digit when the commas are placed.
    std::string digits = fmt::format("{:.2f}", std::fabs(points));
    const std::size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    // Commas go in from the right: "1234567" gets one at 4, then one at 1, and becomes
    // "1,234,567". With three digits or fewer the start is 0 or below and none is added.
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<std::size_t>(at), ",");
    // -0.001 rounds to "0.00", and the comparison keeps it from showing as "-0.00".
    const bool negative = points < 0 && digits != "0.00";
    return (negative ? "-" : "") + whole + digits.substr(dot);
}

GameScore GameScoreOf(const ContestGame& game) {
    GameScore score;
    if (game.game_status == "scheduled") {
        score.centre = "VS";
        score.scheduled = true;
        return score;
    }
    score.centre = PointsText(game.home_team_points) + ":" + PointsText(game.away_team_points);
    // On a level score both tags stay Hidden.
    if (game.home_team_points == game.away_team_points) return score;
    const bool homeWon = game.home_team_points > game.away_team_points;
    score.home = homeWon ? GameScore::Tag::Won : GameScore::Tag::Lost;
    score.away = homeWon ? GameScore::Tag::Lost : GameScore::Tag::Won;
    return score;
}

std::string TeamMultiplierText(int used, int total) { return fmt::format("MULTIPLIER {}/{}", used, total); }

}  // namespace game
