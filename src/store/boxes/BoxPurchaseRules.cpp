/*
 * Works out how many boxes may be bought at once and turns that choice into the texts and the
 * request the store sends. Each answer comes from the box record and the quantity passed in, and
 * nothing is kept between calls. The pack count per box feeds both the stepper test and its
 * notice, so the two agree on where the limit lies. Colour parsing stands apart and serves the box
 * art.
 */
#include "src/store/boxes/BoxPurchaseRules.h"

#include "src/base/JsonRecord.h"
#include "src/base/TextCase.h"
#include "src/store/coins/CoinBundleTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace game::BoxPurchaseRules {

namespace {

// The caller makes sure two characters exist at this place. Both must be hex digits: "1G" stops
// after the 1, so the end check turns it down.
std::optional<int> HexByte(const std::string& text, std::size_t at) {
    unsigned value = 0;
    const char* begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
    if (error != std::errc() || end != begin + 2) return std::nullopt;
    return static_cast<int>(value);
}

// The search starts over after each cut, so a piece that forms from the remains goes too: "00xx"
// becomes "0x", then nothing. The piece must not be empty, or the loop would not end.
void EraseAll(std::string& text, const std::string& piece) {
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece)) text.erase(at, piece.size());
}

}  // namespace

int PacksInBox(const BoxData& box) {
    int packs = 0;
    const auto [end, error] =
        std::from_chars(box.total_no_of_packs.data(), box.total_no_of_packs.data() + box.total_no_of_packs.size(), packs);
    (void)end;
    // Empty text, text without a leading number, overflow, zero and negatives all count as 1,
    // which also keeps the division in LimitNotice from dividing by zero.
    return error == std::errc() && packs > 0 ? packs : 1;
}

int BoxesLeft(const BoxData& box) { return box.box_created_count - box.box_sold_count - box.box_used_count; }

// The packs limit is tested on the quantity the tap would make, so the stepper never passes it.
bool CanAddOne(const BoxData& box, int quantity) {
    // With 2 packs a box, going from 1 to 2 makes 4 packs and passes; going from 2 to 3 makes 6
    // and is refused.
    return BoxesLeft(box) > 0 && quantity < BoxesLeft(box) && (quantity + 1) * PacksInBox(box) <= MAX_PACKS;
}

std::string LimitNotice(const BoxData& box, int quantity) {
    // The packs limit is tested first, so it is the one named when the stock is short as well.
    // With 2 packs a box it says 5 / 2 = 2 boxes; a box of 7 packs would give 0, which is raised
    // to 1.
    if ((quantity + 1) * PacksInBox(box) > MAX_PACKS)
        return fmt::format("MAXIMUM PURCHASE LIMIT IS {} BOXES", std::max(1, MAX_PACKS / PacksInBox(box)));
    return NOT_AVAILABLE;
}

int Cost(const BoxData& box, int quantity) { return static_cast<int>(quantity * box.price); }

std::string Confirmation(const BoxData& box, int quantity) {
    const std::string name = ToUpper(box.box_name);
    if (box.price == 0)
        return fmt::format("<color=#C6C6C6FF><size=130>You are about to buy\n{} for </size></color>\nFREE", name);
    return fmt::format("NAME : <color=#FFDB2BFF>{}</color>\nQUANTITY : <color=#FFDB2BFF>{}</color>\nCOST : "
                       "<color=#FFDB2BFF>{} COINS</color>",
                       name, quantity, box.price * quantity);
}

std::string PurchaseBody(const BoxData& box, int quantity) {
    detail::Json attributes = detail::Json::object();
    attributes["item_id"] = box._id;
    attributes["type"] = "box";
    attributes["quantity"] = quantity;
    if (box.price == 0) attributes["is_free"] = true;
    detail::Json body = detail::Json::object();
    body["attributes"] = std::move(attributes);
    // Invalid UTF-8 is replaced in the output; the default handler would throw on it.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<engine::Color> HexToColor(std::string text) {
    EraseAll(text, "0x");
    EraseAll(text, "#");
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    const auto r = HexByte(text, 0), g = HexByte(text, 2), b = HexByte(text, 4);
    // Six digits mean a fully opaque colour: "#FF8000" gives 1, about 0.5, 0 and alpha 1.
    const auto a = text.size() == 8 ? HexByte(text, 6) : std::optional<int>(255);
    if (!r || !g || !b || !a) return std::nullopt;
    return engine::Color{*r / 255.0f, *g / 255.0f, *b / 255.0f, *a / 255.0f};
}

}  // namespace game::BoxPurchaseRules
