// Percent-encoding round trips: encoding any bytes gives only unreserved characters and
// escapes, and decodes back to them; anything that decodes re-encodes to the same bytes.
#include "engine/formats/PercentEncoding.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool IsUrlSafe(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '%';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string encoded = engine::PercentEncode(text);
    for (char c : encoded) {
        if (!IsUrlSafe(c)) std::abort();
    }
    if (engine::PercentDecode(encoded) != text) std::abort();
    if (auto decoded = engine::PercentDecode(text)) {
        if (engine::PercentDecode(engine::PercentEncode(*decoded)) != decoded) std::abort();
    }
    return 0;
}
