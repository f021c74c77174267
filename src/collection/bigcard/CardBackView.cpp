/*
 * Fills the back of a card in two steps: first from the card itself, then from a separate detail
 * record. The position group selects a table of seven labels with pointers to record fields, and
 * the same table is applied to the game and the season record so that their lines match. Text and
 * bar writes go through helpers that skip unset references, so a template may leave some of those
 * parts out. Several values are written only when present, and the earlier text stays otherwise.
 */
#include "src/collection/bigcard/CardBackView.h"

#include "src/collection/CardPanels.h"
#include "src/ui/Theme.h"
#include "src/ui/art/CardArt.h"

#include <fmt/format.h>

#include <ctime>
#include <utility>

namespace game {

namespace {

using Line = std::pair<const char*, double CardBackMoreInfo::*>;
using Table = std::array<Line, CardBackView::LINES>;

// The match is exact and case sensitive. The tables are static, so the returned pointer stays
// valid after the call, and null means the group is not known.
const Table* TableOf(const std::string& group) {
    // Each entry pairs a label with a pointer to a member, not with a value, so one table can read
    // any record. Labels end in a space because the number is appended directly: "PASS ATT " and
    // 32.5 give "PASS ATT 32.5".
    static const Table QB = {{{"PASS ATT ", &CardBackMoreInfo::attempts},
                              {"PASS YDS ", &CardBackMoreInfo::yards},
                              {"COMPLETED ", &CardBackMoreInfo::completions},
                              {"PASS TDS ", &CardBackMoreInfo::touchdowns},
                              {"COMP% ", &CardBackMoreInfo::cmpPer},
                              {"QB RATE ", &CardBackMoreInfo::rating},
                              {"INT ", &CardBackMoreInfo::interceptions}}};
    static const Table RB = {{{"REC ", &CardBackMoreInfo::receivingReceptions},
                              {"REC YDS ", &CardBackMoreInfo::receivingYards},
                              {"REC TDS ", &CardBackMoreInfo::receivingtouchdowns},
                              {"RUSH ATT ", &CardBackMoreInfo::rushingAttempts},
                              {"RUSH YDS ", &CardBackMoreInfo::rushingYards},
                              {"RUSH TDS ", &CardBackMoreInfo::rushingTouchdowns},
                              {"AVG RUSH ATT ", &CardBackMoreInfo::ydsAtt}}};
    // This group reads the same yards and touchdowns fields as the QB table, under other labels,
    // while the RB table takes its receiving figures from separate fields.
    static const Table REC = {{{"REC YDS ", &CardBackMoreInfo::yards},
                               {"REC TDS ", &CardBackMoreInfo::touchdowns},
                               {"TARGET ", &CardBackMoreInfo::targets},
                               {"LONG ", &CardBackMoreInfo::longest},
                               {"YAC ", &CardBackMoreInfo::yardsAfterCatch},
                               {"REC ", &CardBackMoreInfo::receptions},
                               {"YDS REC ", &CardBackMoreInfo::avgYards}}};
    static const Table DEF = {{{"FUM REC ", &CardBackMoreInfo::fumbleRecoveries},
                               {"PASS DEF ", &CardBackMoreInfo::passesDefended},
                               {"INT YDS ", &CardBackMoreInfo::intReturnsYards},
                               {"TCKL ", &CardBackMoreInfo::tackles},
                               {"INT ", &CardBackMoreInfo::interceptions},
                               {"SACK ", &CardBackMoreInfo::sacks},
                               {"FORCE FUM ", &CardBackMoreInfo::forcedFumbles}}};
    static const Table K = {{{"XPA ", &CardBackMoreInfo::xpAttempts},
                             {"XPM ", &CardBackMoreInfo::xpMade},
                             {"XPB ", &CardBackMoreInfo::xpblocked},
                             {"FGA ", &CardBackMoreInfo::fgAttempts},
                             {"FGM ", &CardBackMoreInfo::fgMade},
                             {"FG LONG ", &CardBackMoreInfo::fgLongest},
                             {"FG AVG ", &CardBackMoreInfo::fgAvgYards}}};
    if (group == "QB") return &QB;
    if (group == "RB") return &RB;
    if (group == "REC") return &REC;
    if (group == "DEF") return &DEF;
    if (group == "K") return &K;
    return nullptr;
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// 1000 is a full bar, so a rating of 750 gives 0.75. The cast comes before the division, since
// dividing integers would give 0 for 750. No limit is applied to the rating here.
void Fill(const engine::Ref<engine::Image>& bar, int rating) {
    if (bar) bar->SetFillAmount(static_cast<float>(rating) / 1000.0f);
}

}  // namespace

std::optional<std::array<std::string, CardBackView::LINES>> CardBackView::StatisticsLines(
    const std::string& playerPosition, const CardBackMoreInfo& info) {
    const Table* table = TableOf(playerPosition);
    // An unknown group gives no value instead of seven empty strings, so the caller can tell it
    // apart and leave its labels alone.
    if (!table) return std::nullopt;
    std::array<std::string, LINES> lines;
    for (int i = 0; i < LINES; ++i) {
        const auto& [label, field] = (*table)[static_cast<std::size_t>(i)];
        lines[static_cast<std::size_t>(i)] = label + NumberText(info.*field);
    }
    return lines;
}

// The default format writes the shortest text that reads back as the same double, so 4.5 becomes
// "4.5" without padding zeros.
std::string CardBackView::NumberText(double value) { return fmt::format("{}", value); }

std::string CardBackView::ShortDate(std::int64_t milliseconds) {
    // Whole seconds are enough for a date, so the division drops the rest: 1500 becomes 1.
    const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm local{};
    // localtime_r writes into the caller's struct rather than a shared one. A time it cannot
    // convert gives an empty string.
    if (!localtime_r(&seconds, &local)) return {};
    char text[64] = {};
    // "%x" follows the C locale's date format. strftime returns 0 when the text does not fit, and
    // the buffer's content is then unspecified, so an empty string is returned instead.
    return std::strftime(text, sizeof text, "%x", &local) ? std::string(text) : std::string();
}

// May run again on the same view, so visibility and sizes are set anew on each call instead of
// being taken from the template.
void CardBackView::SetView(const Card& cardInfo) {
    Write(powerRankText, std::to_string(cardInfo.power_rank));
    if (powerRankParent) powerRankParent->SetActive(cardInfo.power_rank != 0);
    // The badge shows from two copies up. For fewer the old number stays in the text, hidden with
    // its background.
    if (countBackground) countBackground->SetActive(cardInfo.card_count >= 2);
    if (cardInfo.card_count >= 2) Write(countText, std::to_string(cardInfo.card_count));
    Write(speedText, std::to_string(cardInfo.speed));
    Write(skillText, std::to_string(cardInfo.skill));
    Write(powerText, std::to_string(cardInfo.power));
    Write(handsText, std::to_string(cardInfo.hands));
    Write(strengthText, std::to_string(cardInfo.strength));
    Write(multiplierText, std::to_string(cardInfo.multiplier) + "x");
    Fill(skillFill, cardInfo.skill);
    Fill(speedFill, cardInfo.speed);
    Fill(handsFill, cardInfo.hands);
    Fill(strengthFill, cardInfo.strength);
    Fill(powerFill, cardInfo.power);
    // An empty team or player name leaves the text that is already there.
    if (!cardInfo.team_name.empty()) Write(teamNameText, cardInfo.team_name);
    if (const std::string name = cardInfo.Card_Full_Name(); !name.empty()) Write(playerNameText, name);
    if (!logoImage) return;
    // An earlier call may have enlarged the image to 360 for a loaded logo, so it goes back to 220
    // first. The helmet is drawn only while the image has no sprite.
    logoImage->transform().SetSizeDelta({LOGO_SIDE, LOGO_SIDE});
    if (!logoImage->sprite()) logoImage->SetArt(art::CardHelmet(), {Theme::TextMuted, Theme::SurfaceRaised});
    // The callback holds a reference to the image, not to the view, and tests it again before use.
    // Without a sprite it changes nothing, so a helmet already drawn stays at its 220 size.
    CardPanels::TeamLogo(cardInfo.team_id, [image = logoImage](std::shared_ptr<engine::Sprite> sprite) {
        if (!image || !sprite) return;
        image->transform().SetSizeDelta({LOADED_LOGO_SIDE, LOADED_LOGO_SIDE});
        // The drawn art is cleared before the sprite is set, so that the helmet does not remain
        // with the logo.
        image->SetArt(nullptr);
        image->SetSprite(std::move(sprite));
    });
}

void CardBackView::SetCardBackDetails(const std::optional<CardBackDetail>& cardDetail) {
    if (!cardDetail) return;
    const CardBackDetail& detail = *cardDetail;
    const auto game = StatisticsLines(detail.playerPosition, detail.game);
    const auto season = StatisticsLines(detail.playerPosition, detail.season);
    // Both come from the same position, so they are present or absent together. For an unknown
    // group the lines keep their text, while the rest of the record is still written.
    if (game && season) {
        for (std::size_t i = 0; i < LINES; ++i) {
            Write(gameInfo[i], (*game)[i]);
            Write(seasonInfo[i], (*season)[i]);
        }
    }
    if (!detail.playerPosition.empty()) Write(positionText, detail.playerPosition);
    // Once the game is closed the line announces the next one. Any other status, an empty one
    // included, shows the last game's time with the player's team named first.
    if (detail.game.gameStatus == "closed") {
        Write(gameLabel, "UPCOMING:");
        WriteGameLine(detail.next_game.scheduled, detail.next_game.home_team_name, detail.next_game.away_team_name);
    } else {
        Write(gameLabel, "LIVE:");
        WriteGameLine(detail.lastGameTime, detail.teamName, detail.lastGameOpponent);
    }
    Write(gpAverageText, NumberText(detail.averageGP));
    Write(gpText, NumberText(detail.GP));
}

void CardBackView::WriteGameLine(std::int64_t when, const std::string& home, const std::string& away) {
    // A time of 0 means there is no game to show, so both texts are cleared; formatting it would
    // print a date around the start of 1970.
    if (when == 0) {
        Write(dateText, "");
        Write(teamsText, "");
        return;
    }
    Write(dateText, ShortDate(when));
    // Written only with both names known, so that " vs " never stands beside an empty side.
    if (!home.empty() && !away.empty()) Write(teamsText, home + " vs " + away);
}

}  // namespace game
