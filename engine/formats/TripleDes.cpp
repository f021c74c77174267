#include "engine/formats/TripleDes.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace engine {

namespace {

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// One pass of the cipher over the whole input, with PKCS7 padding added or checked.
std::optional<Bytes> Run(std::span<const std::uint8_t> input, const TripleDesKey& key, bool encrypt) {
    constexpr int BLOCK = 8;
    if (input.size() > static_cast<std::size_t>(INT_MAX - 2 * BLOCK)) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    // "DES-EDE-ECB" is the two-key variant; it lives in the default provider.
    if (EVP_CipherInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    Bytes output(input.size() + BLOCK);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), output.data() + written, &tail) != 1) return std::nullopt;
    output.resize(static_cast<std::size_t>(written + tail));
    return output;
}

}  // namespace

std::optional<Bytes> TripleDesEncrypt(std::span<const std::uint8_t> plain, const TripleDesKey& key) {
    return Run(plain, key, true);
}

std::optional<Bytes> TripleDesDecrypt(std::span<const std::uint8_t> cipher, const TripleDesKey& key) {
    return Run(cipher, key, false);
}

}  // namespace engine
