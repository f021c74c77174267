/*
 * Turns text into cipher bytes and back, for files and for Base64 strings. Both directions fetch
 * the key through FileKey, so AppConfig's record must be set before any of them can work. Write
 * encrypts first and then replaces the file; Read checks the size, loads the bytes and decrypts
 * them. Failures travel as empty optionals inside and become empty results at the public methods.
 */
#include "src/base/FileEncryptor.h"

#include "src/base/AppConfig.h"

#include "engine/device/AtomicFile.h"
#include "engine/formats/Base64.h"
#include "engine/formats/Md5.h"
#include "engine/formats/TripleDes.h"
#include "engine/log/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace game {

namespace {

// The files are a few kilobytes; anything far larger is not one of them.
constexpr std::uintmax_t MAX_FILE_BYTES = 64u * 1024 * 1024;

std::optional<engine::TripleDesKey> FileKey() {
    const AppConfig* config = AppConfig::Instance();
    if (!config) {
        engine::Log::Error("FileEncryptor", "no settings, so no file key");
        return std::nullopt;
    }
    // Derived anew on each call, so it follows the record currently set. The MD5 digest is 16
    // bytes, which makes two 8-byte DES keys.
    const engine::Md5Digest digest = engine::Md5(config->filePassPhrase);
    engine::TripleDesKey key{};
    std::copy(digest.begin(), digest.end(), key.begin());
    return key;
}

engine::Bytes Encrypt(std::span<const std::uint8_t> plain) {
    const auto key = FileKey();
    if (!key) return {};
    // Empty can only mean failure: PKCS7 adds at least one byte, so even an empty text becomes one
    // 8-byte block, and 8 bytes become 16.
    return engine::TripleDesEncrypt(plain, *key).value_or(engine::Bytes{});
}

// Keeps a failure apart from a text that is truly empty, which lets Read log only the failure.
std::optional<std::string> TryDecrypt(std::span<const std::uint8_t> cipher) {
    const auto key = FileKey();
    if (!key) return std::nullopt;
    const auto plain = engine::TripleDesDecrypt(cipher, *key);
    if (!plain) return std::nullopt;
    return engine::ToText(*plain);
}

std::string Decrypt(std::span<const std::uint8_t> cipher) { return TryDecrypt(cipher).value_or(std::string()); }

}  // namespace

std::string FileEncryptor::EncryptedPath(const std::string& path) {
    const AppConfig* config = AppConfig::Instance();
    const std::string suffix = config ? config->encryptedFileSuffix : std::string();
    // Applying the rule twice changes nothing, so callers may pass the plain or the suffixed name.
    if (path.find(suffix) != std::string::npos) return path;
    return path + suffix;
}

bool FileEncryptor::Write(const std::string& path, const std::string& text) {
    const engine::Bytes cipher = EncryptPlainTextToBytes(text);
    // Leaves before the target is touched, so a missing key cannot cost the existing file.
    if (cipher.empty()) return false;
    const std::string target = EncryptedPath(path);
    if (auto problem = engine::WriteFileAtomically(target, engine::ToText(cipher))) {
        engine::Log::Warning("FileEncryptor", "cannot write " + target + ": " + *problem);
        return false;
    }
    return true;
}

std::string FileEncryptor::Read(const std::string& path) {
    const std::string source = EncryptedPath(path);
    std::error_code error;
    // The error_code overload reports a missing file without throwing, and the size is known
    // before anything is loaded into memory.
    const auto size = std::filesystem::file_size(source, error);
    if (error || size == 0) return {};
    if (size > MAX_FILE_BYTES) {
        engine::Log::Warning("FileEncryptor", source + " is too large to be one of the app's files");
        return {};
    }
    std::ifstream in(source, std::ios::binary);
    if (!in) return {};
    const std::string cipher((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto plain = TryDecrypt(engine::AsBytes(cipher));
    // Also reached when there are no settings, after FileKey has logged its own error.
    if (!plain) {
        engine::Log::Warning("FileEncryptor", source + " does not decrypt");
        return {};
    }
    return std::move(*plain);
}

engine::Bytes FileEncryptor::EncryptPlainTextToBytes(const std::string& text) { return Encrypt(engine::AsBytes(text)); }

std::string FileEncryptor::DecryptCipherBytesToPlainText(const engine::Bytes& bytes) { return Decrypt(bytes); }

std::string FileEncryptor::EncryptPlainTextToCipherText(const std::string& text) {
    const engine::Bytes cipher = EncryptPlainTextToBytes(text);
    return cipher.empty() ? std::string() : engine::Base64Encode(cipher);
}

std::string FileEncryptor::EncryptBytesToCipherText(const engine::Bytes& bytes) {
    const engine::Bytes cipher = Encrypt(bytes);
    return cipher.empty() ? std::string() : engine::Base64Encode(cipher);
}

// Malformed Base64, a failed decryption and an encrypted empty text all come back as an empty
// string.
std::string FileEncryptor::DecryptCipherTextToPlainText(const std::string& cipherText) {
    const auto cipher = engine::Base64Decode(cipherText);
    return cipher ? Decrypt(*cipher) : std::string();
}

}  // namespace game
