// Reads card-list replies straight from their text into Card records, by the rules of their
// JSON mapping (JsonRecord.h): unknown keys ignored, missing and null keys keep the defaults,
// whole numbers may come as digits in a text and texts as whole numbers, anything else of the
// wrong kind fails. Where the scanner gives up, nothing is returned and the caller reads the
// text through the JSON tree, so both ways always give the same record or the same failure.
#include "src/model/Card.h"
#include "src/model/CardReplyScanner.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

namespace {

using Scanner = detail::CardReplyScanner;
using detail::ScanGiveUp;

void ReadValue(Scanner& s, std::string& field);
void ReadValue(Scanner& s, bool& field);
template <typename T>
    requires std::is_integral_v<T>
void ReadValue(Scanner& s, T& field);
template <typename T>
void ReadValue(Scanner& s, std::vector<T>& field);
void ReadValue(Scanner& s, LockCardId& field);
void ReadValue(Scanner& s, Card& field);

template <typename Record>
struct Field {
    std::string_view key;
    void (*read)(Scanner&, Record&);
};

template <typename Record, auto Member>
void Into(Scanner& s, Record& record) {
    ReadValue(s, record.*Member);
}

#define READ_FIELD(Record, name) Field<Record>{#name, &Into<Record, &Record::name>}

// The keys of each record, in the order its writer puts them (the usual order of a reply).
constexpr std::array CARD_FIELDS{
    READ_FIELD(Card, id), READ_FIELD(Card, _id), READ_FIELD(Card, card_id), READ_FIELD(Card, image_url),
    READ_FIELD(Card, thumb_image_url), READ_FIELD(Card, group_id), READ_FIELD(Card, collection_id),
    READ_FIELD(Card, group_name), READ_FIELD(Card, card_limit), READ_FIELD(Card, player_global_id),
    READ_FIELD(Card, card_meta_id), READ_FIELD(Card, player_position), READ_FIELD(Card, card_name),
    READ_FIELD(Card, card_desc), READ_FIELD(Card, multiplier), READ_FIELD(Card, team_id), READ_FIELD(Card, speed),
    READ_FIELD(Card, skill), READ_FIELD(Card, power), READ_FIELD(Card, hands), READ_FIELD(Card, strength),
    READ_FIELD(Card, card_serial_number), READ_FIELD(Card, power_rank), READ_FIELD(Card, team_name),
    READ_FIELD(Card, card_count), READ_FIELD(Card, haveIt), READ_FIELD(Card, wishIt), READ_FIELD(Card, added_on),
    READ_FIELD(Card, locked), READ_FIELD(Card, created_date_time), READ_FIELD(Card, lock_status),
    READ_FIELD(Card, locked_under), READ_FIELD(Card, card_type), READ_FIELD(Card, player_first_name),
    READ_FIELD(Card, player_last_name), READ_FIELD(Card, user_id), READ_FIELD(Card, sameCards),
    READ_FIELD(Card, isCardSelected), READ_FIELD(Card, isDummy), READ_FIELD(Card, is_video),
    READ_FIELD(Card, video_url), READ_FIELD(Card, card_status), READ_FIELD(Card, show_case),
    READ_FIELD(Card, keep_safe), READ_FIELD(Card, card_ids), READ_FIELD(Card, updated_date_time),
    READ_FIELD(Card, locked_card_ids), READ_FIELD(Card, keep_safe_card_ids),
};

constexpr std::array LOCK_FIELDS{READ_FIELD(LockCardId, card_id), READ_FIELD(LockCardId, source_type)};

constexpr std::array REPLY_FIELDS{READ_FIELD(UserCardResponse, status), READ_FIELD(UserCardResponse, message),
                                  READ_FIELD(UserCardResponse, timestamp), READ_FIELD(UserCardResponse, data)};

#undef READ_FIELD

// One object into a record. A key given twice is left to the tree, where the last one counts.
template <typename Record, std::size_t N>
void ReadRecord(Scanner& s, Record& record, const std::array<Field<Record>, N>& fields) {
    static_assert(N <= 64, "the keys seen are one bit each");
    if (s.TakeNull()) return;  // a null element of a list keeps the default record
    if (s.Peek() != '{') throw ScanGiveUp{};
    std::uint64_t seen = 0;
    std::size_t next = 0;
    s.ReadObject([&](std::string_view key) {
        std::size_t index = next < N && fields[next].key == key ? next : N;
        for (std::size_t i = 0; index == N && i < N; ++i) {
            if (fields[i].key == key) index = i;
        }
        if (index == N) return s.SkipValue();
        const std::uint64_t bit = std::uint64_t{1} << index;
        if (seen & bit) throw ScanGiveUp{};
        seen |= bit;
        next = index + 1;
        fields[index].read(s, record);
    });
}

void ReadValue(Scanner& s, std::string& field) {
    switch (s.Peek()) {
        case 'n': s.TakeNull(); return;
        case '"': s.ReadString(field); return;
        default: field = s.ReadIntegerLiteral();  // the whole number's decimal text
    }
}

void ReadValue(Scanner& s, bool& field) {
    if (!s.TakeNull()) field = s.ReadBool();
}

// Digits in a text, read as the tree's reader reads them.
template <typename T>
T FromDigitsText(const std::string& text) {
    std::size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(text, &used, 10);
    } catch (const std::exception&) {
        throw ScanGiveUp{};
    }
    if (used != text.size() || value < static_cast<long long>(std::numeric_limits<T>::min()) ||
        value > static_cast<long long>(std::numeric_limits<T>::max())) {
        throw ScanGiveUp{};
    }
    return static_cast<T>(value);
}

template <typename T>
    requires std::is_integral_v<T>
void ReadValue(Scanner& s, T& field) {
    static_assert(sizeof(T) <= sizeof(long long) && std::is_signed_v<T>);
    const char c = s.Peek();
    if (c == 'n') {
        s.TakeNull();
    } else if (c == '"') {
        std::string text;
        s.ReadString(text);
        field = FromDigitsText<T>(text);
    } else {
        const std::string_view literal = s.ReadIntegerLiteral();
        T value{};
        const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
        if (error != std::errc() || end != literal.data() + literal.size()) throw ScanGiveUp{};
        field = value;
    }
}

template <typename T>
void ReadValue(Scanner& s, std::vector<T>& field) {
    if (s.TakeNull()) return;
    if (s.Peek() != '[') throw ScanGiveUp{};
    std::vector<T> items;
    s.ReadArray([&] { ReadValue(s, items.emplace_back()); });
    field = std::move(items);
}

void ReadValue(Scanner& s, LockCardId& field) { ReadRecord(s, field, LOCK_FIELDS); }

void ReadValue(Scanner& s, Card& field) { ReadRecord(s, field, CARD_FIELDS); }

}  // namespace

std::optional<UserCardResponse> ReadReplyText(std::string_view text, std::type_identity<UserCardResponse>) {
    try {
        Scanner scanner(text);
        if (scanner.Peek() != '{') return std::nullopt;  // the reply itself must be an object
        UserCardResponse reply;
        ReadRecord(scanner, reply, REPLY_FIELDS);
        scanner.ExpectEnd();
        return reply;
    } catch (const ScanGiveUp&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<UserCardResponse> ParseUserCardResponse(std::string_view text) {
    if (auto reply = ReadReplyText(text, std::type_identity<UserCardResponse>{})) return reply;
    return TryParseRecord<UserCardResponse>(std::string(text));
}

}  // namespace game
