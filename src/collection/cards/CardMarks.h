#pragma once

#include "src/model/Card.h"

#include "engine/core/Math.h"

#include <ctime>
#include <optional>
#include <string>

namespace game {

// Which frame a card face wears: the special one for a limited insert, the unlimited one for
// an insert with an open run, none for base cards.
enum class CardFrame { None, Special, Unlimited };

// The marks every card view draws from a card, as plain rules.
struct CardMarks {
    // A copy or row is locked, and by what ("trade", "auction", "contest" or another kind).
    struct Lock {
        bool locked = false;
        std::string kind;
    };

    static constexpr int NEW_COPY_HOURS = 24;
    static constexpr engine::Vector2 VIDEO_ICON_NOT_OWNED{110, 165};

    // A row of several copies is locked by LockedUnder; a single copy by lock_status.
    static Lock LockOf(const Card& card);
    // The copy came less than a day before now (seconds since 1970 UTC). A date-time that
    // does not read is not new.
    static bool IsNewCopy(const Card& card, std::time_t now);
    static CardFrame FrameOf(const Card& card);
    static bool IsLimitedInsert(const Card& card);
    static engine::Vector2 VideoIconPosition(const Card& card);
    // The serial over the print run ("17/250"); empty for an open run; none without a run.
    static std::optional<std::string> SerialText(const Card& card);
    // The copy's lock while a picker holds it: "trade", "auction", "contest" by module 0, 1, 2.
    static std::string ModuleLockKind(int moduleType);
};

// Seconds since 1970 UTC of an ISO 8601 date-time ("2024-09-10T12:00:00Z", with or without
// fractions or an offset; no zone counts as UTC); none when it does not read.
std::optional<std::time_t> ParseCardDateTime(const std::string& text);

}  // namespace game
