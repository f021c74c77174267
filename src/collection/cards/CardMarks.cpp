/*
 * Derives the marks on a card (lock, new, frame, serial) from its record, without keeping any
 * state. FrameOf builds on IsLimitedInsert, and IsNewCopy on ParseCardDateTime, which turns text
 * into UTC seconds by plain calendar arithmetic and so does not depend on the device's time zone.
 */
#include "src/collection/cards/CardMarks.h"

#include <array>
#include <cstdio>

namespace game {

namespace {

// The position is the module number that ModuleLockKind looks up, so the order must not change.
constexpr std::array<const char*, 3> MODULE_LOCKS = {"trade", "auction", "contest"};

bool IsUnlocked(const std::string& kind) { return kind.empty() || kind == "none"; }

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last: January and February belong to
    // the year before. For 2024-09-10 the era is 5, the year in it 24 and the day of the year 193,
    // giving 8959 days into the era and 5 * 146097 + 8959 - 719468 = 19976.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

}  // namespace

CardMarks::Lock CardMarks::LockOf(const Card& card) {
    const std::string kind = card.LockedUnder();
    // The kind is returned even when the card is not locked, so callers must test locked first.
    if (card.CardCount() > 1) return {!IsUnlocked(kind), kind};
    return {card.lock_status, kind};
}

bool CardMarks::IsNewCopy(const Card& card, std::time_t now) {
    const std::string when = card.CardDateTime();
    if (when.empty()) return false;
    const auto added = ParseCardDateTime(when);
    if (!added) return false;
    // The limit is strict: 86399 seconds old is new, 86400 is not. A time later than now gives a
    // negative age and counts as new.
    return now - *added < NEW_COPY_HOURS * 3600;
}

bool CardMarks::IsLimitedInsert(const Card& card) {
    return card.card_type != Card::BASE_CARD_TYPE && card.card_limit != Card::UNLIMITED_CARD_LIMIT;
}

CardFrame CardMarks::FrameOf(const Card& card) {
    if (card.card_type == Card::BASE_CARD_TYPE) return CardFrame::None;
    return IsLimitedInsert(card) ? CardFrame::Special : CardFrame::Unlimited;
}

engine::Vector2 CardMarks::VideoIconPosition(const Card& card) {
    return card.haveIt ? engine::Vector2{0, 0} : VIDEO_ICON_NOT_OWNED;
}

std::optional<std::string> CardMarks::SerialText(const Card& card) {
    if (card.card_limit.empty()) return std::nullopt;
    if (card.card_limit == Card::UNLIMITED_CARD_LIMIT) return std::string();
    return std::to_string(card.card_serial_number) + "/" + card.card_limit;
}

std::string CardMarks::ModuleLockKind(int moduleType) {
    // A module number outside the table falls back to "trade".
    if (moduleType < 0 || moduleType >= static_cast<int>(MODULE_LOCKS.size())) return MODULE_LOCKS[0];
    return MODULE_LOCKS[static_cast<std::size_t>(moduleType)];
}

std::optional<std::time_t> ParseCardDateTime(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    // The skipped separator and %n do not count towards the six fields; %n stores where the rest
    // of the text, a fraction or zone, begins.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%*[T ]%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6)
        return std::nullopt;
    // Second 60 is let through for leap seconds and counts as the first second of the next minute.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || y < 1) return std::nullopt;
    std::size_t at = static_cast<std::size_t>(used);
    // Fractions are skipped, not rounded.
    if (at < text.size() && text[at] == '.')
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9';) ++at;
    long offset = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        int oh = 0, om = 0;
        if (std::sscanf(text.c_str() + at + 1, "%2d:%2d", &oh, &om) != 2 || oh > 23 || om > 59) return std::nullopt;
        // The sign covers hours and minutes alike, so "-03:30" is -12600 seconds. The offset is
        // subtracted below: 12:00 at "+02:00" becomes 10:00 UTC.
        offset = (text[at] == '-' ? -1L : 1L) * (oh * 3600L + om * 60L);
    } else if (at < text.size() && text[at] != 'Z') {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    return static_cast<std::time_t>(days * 86400 + h * 3600 + mi * 60 + s - offset);
}

}  // namespace game
