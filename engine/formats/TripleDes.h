#pragma once

#include "engine/formats/Bytes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

// Two-key Triple DES: the first 8 bytes are K1, the last 8 bytes K2 (K3 = K1).
using TripleDesKey = std::array<std::uint8_t, 16>;

// Triple DES in ECB mode with PKCS7 padding. The output is always a whole number of
// 8-byte blocks (an empty input gives one block of padding).
std::optional<Bytes> TripleDesEncrypt(std::span<const std::uint8_t> plain, const TripleDesKey& key);

// The reverse; nothing when the input is not whole blocks or its padding is wrong
// (a wrong key usually shows as wrong padding, but not always).
std::optional<Bytes> TripleDesDecrypt(std::span<const std::uint8_t> cipher, const TripleDesKey& key);

}  // namespace engine
