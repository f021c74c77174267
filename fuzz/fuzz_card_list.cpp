// Card-list replies: any bytes as the text of a card list, read by the card lists' direct
// reader and through the JSON tree. Nothing may crash or leak, and where the direct reader
// gives a record, the tree must give the very same one; the reading the lists use must agree
// with the tree on every text.
#include "src/base/JsonRecord.h"
#include "src/model/Card.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <type_traits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto direct = game::ReadReplyText(text, std::type_identity<game::UserCardResponse>{});
    const auto tree = game::TryParseRecord<game::UserCardResponse>(text);
    if (direct && (!tree || game::ToJsonText(*direct) != game::ToJsonText(*tree))) std::abort();
    const auto used = game::ParseUserCardResponse(text);
    if (used.has_value() != tree.has_value()) std::abort();
    if (used && game::ToJsonText(*used) != game::ToJsonText(*tree)) std::abort();
    return 0;
}
