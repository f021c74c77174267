#include "engine/formats/Md5.h"

#include "engine/formats/Hex.h"

#include <openssl/evp.h>

namespace engine {

Md5Digest Md5(std::span<const std::uint8_t> bytes) {
    Md5Digest digest{};
    unsigned int size = 0;
    // EVP_Digest cannot fail for MD5 short of memory exhaustion; the digest then stays zero.
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr);
    return digest;
}

std::string Md5Hex(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(32);
    for (std::uint8_t b : Md5(bytes)) {
        text += detail::LOWER_HEX_DIGITS[b >> 4];
        text += detail::LOWER_HEX_DIGITS[b & 0xF];
    }
    return text;
}

}  // namespace engine
