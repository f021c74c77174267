#include "engine/formats/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

namespace engine {

namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// The number of "=" at the end, or nothing when the text is not well-formed Base64.
std::optional<std::size_t> CheckedPadding(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsAlphabet(text[i])) return std::nullopt;
    }
    return padding;
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // EVP_EncodeBlock takes an int length; encode in chunks of whole 3-byte groups.
    constexpr std::size_t CHUNK = 3 * 1024 * 1024;
    for (std::size_t offset = 0; offset < bytes.size(); offset += CHUNK) {
        std::size_t size = std::min(CHUNK, bytes.size() - offset);
        std::string part(4 * ((size + 2) / 3), '\0');
        int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(part.data()), bytes.data() + offset,
                                      static_cast<int>(size));
        part.resize(static_cast<std::size_t>(written));
        text += part;
    }
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    auto padding = CheckedPadding(text);
    if (!padding || text.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    if (text.empty()) return Bytes{};
    Bytes bytes(3 * (text.size() / 4));
    int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (written < 0 || static_cast<std::size_t>(written) != bytes.size()) return std::nullopt;
    // EVP_DecodeBlock decodes the padding as zero bytes; drop them.
    bytes.resize(bytes.size() - *padding);
    return bytes;
}

}  // namespace engine
