#pragma once

#include "engine/formats/Bytes.h"

#include <string>

namespace game {

// The cipher of the app's small local files: Triple DES (two keys, ECB, PKCS7) with the MD5 of
// the file pass phrase as the key; a file holds the raw cipher bytes. Every encrypted file's
// name ends with the settings' suffix. The pass phrase and suffix come from AppConfig.
// Nothing here throws; a failure gives an empty result.
class FileEncryptor {
public:
    // Replaces the file's content with the encrypted text; the suffix is appended to path
    // unless path already contains it. False when nothing was written.
    static bool Write(const std::string& path, const std::string& text);
    // The decrypted text of the file (same suffix rule); empty when the file is missing,
    // unreadable or does not decrypt.
    static std::string Read(const std::string& path);

    static engine::Bytes EncryptPlainTextToBytes(const std::string& text);
    static std::string DecryptCipherBytesToPlainText(const engine::Bytes& bytes);
    // Standard Base64 of the cipher bytes.
    static std::string EncryptPlainTextToCipherText(const std::string& text);
    static std::string EncryptBytesToCipherText(const engine::Bytes& bytes);
    static std::string DecryptCipherTextToPlainText(const std::string& cipherText);

    // path with the suffix rule applied.
    static std::string EncryptedPath(const std::string& path);
};

}  // namespace game
