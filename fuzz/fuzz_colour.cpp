// Parses arbitrary bytes as an HTML colour; a parsed hex colour must read back the same
// when written out again in the long form.
#include "engine/formats/HtmlColour.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto colour = engine::ParseHtmlColour(text);
    if (!colour || text.empty() || text.front() != '#') return 0;
    std::string longForm = fmt::format("#{:02X}{:02X}{:02X}{:02X}", colour->r, colour->g, colour->b, colour->a);
    if (engine::ParseHtmlColour(longForm) != colour) std::abort();
    return 0;
}
