/*
 * Builds the headers of a request and the signature some of them carry. GetHeaders picks a set by
 * type, takes the bearer token from the cache or the stored login, and hashes it with the salt, a
 * new nonce and the body text. SignedFormText turns form fields into the JSON text that stands for
 * the body of a form. Its escaping helpers must keep their output byte for byte, because a single
 * changed character gives another hash.
 */
#include "src/net/APIHandler.h"

#include "src/base/AppConfig.h"
#include "src/base/FileEncryptor.h"
#include "src/base/TimeCalculation.h"
#include "src/base/Utils.h"
#include "src/base/JsonRecord.h"
#include "src/net/OsVersion.h"

#include "engine/device/DeviceInfo.h"
#include "engine/formats/Guid.h"
#include "engine/formats/Md5.h"

#include <cstdint>
#include <string>

namespace game {

namespace {

constexpr char BEARER[] = "Bearer ";
constexpr char LOWER_HEX[] = "0123456789abcdef";

std::string AppId() {
    const AppConfig* config = AppConfig::Instance();
    return config ? config->appId : std::string();
}

std::string SigningSalt() {
    const AppConfig* config = AppConfig::Instance();
    return config ? config->signingSalt : std::string();
}

// Nothing without settings, without a file or with an unreadable one. The existence test needs the
// encrypted path, while Read is given the plain one.
std::optional<TokenModel> ReadStoredToken() {
    const AppConfig* config = AppConfig::Instance();
    if (!config) return std::nullopt;
    const std::string path = config->TokenPath();
    if (!Utils::FileExist(FileEncryptor::EncryptedPath(path))) return std::nullopt;
    // A damaged file, or one written with another pass phrase, counts as no login.
    return TryParseRecord<TokenModel>(FileEncryptor::Read(path));
}

// The next code point of UTF-8 text, U+FFFD for a byte that does not start a valid sequence.
char32_t NextCodePoint(const std::string& text, std::size_t& i) {
    // Needs i below text.size(), and moves it by at least one byte, so the caller's loop ends. The
    // cast keeps bytes from 0x80 up from turning negative where char is signed.
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text costs one byte per U+FFFD: E2 82 alone gives two
    // of them.
    if (i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        cp = (cp << 6) | (next & 0x3F);
    }
    // Refuses code points written longer than needed, UTF-16 surrogates and values past U+10FFFF.
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += length;
    return cp;
}

void AppendUnicodeEscape(std::string& out, std::uint32_t unit) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += LOWER_HEX[(unit >> shift) & 0xF];
}

// A JSON string as the servers sign it: only printable ASCII stands as it is.
void AppendSignedString(std::string& out, const std::string& text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = NextCodePoint(text, i);
        switch (cp) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (cp >= 32 && cp <= 126) {
                    out += static_cast<char>(cp);
                } else if (cp < 0x10000) {
                    AppendUnicodeEscape(out, cp);
                } else {
                    const char32_t v = cp - 0x10000;
                    AppendUnicodeEscape(out, 0xD800 + (v >> 10));
                    AppendUnicodeEscape(out, 0xDC00 + (v & 0x3FF));
                }
        }
    }
    out += '"';
}

}  // namespace

// _BodyParameters must be the very text the signature is to cover; for the unsigned sets it is
// ignored. A type outside the listed cases gets only the appid header.
HeaderDictionary APIHandler::GetHeaders(EHeaderType _Type, const std::string& _BodyParameters) {
    HeaderDictionary headers;
    const std::string osVersion = OsVersionText();
    const std::string appVersion = engine::DeviceInfo::AppVersion();
    // Made for every set, also where it is not sent.
    const std::string nonce = GetNonce();
    std::string signature;
    bool signs = true;
    switch (_Type) {
        case EHeaderType::Token: {
            const std::string prefix = BEARER + GetRefreshToken();
            headers.push_back({"X-Requested-With", "XMLHttpRequest"});
            headers.push_back({"Authorization", prefix});
            // The order of the parts is fixed: the whole Authorization value with its "Bearer ",
            // the salt, the nonce, the body.
            signature = CalculateMD5Hash(prefix + SigningSalt() + nonce + _BodyParameters);
            break;
        }
        case EHeaderType::Login:
            // No bearer part here, neither in the hash nor as a header.
            signature = CalculateMD5Hash(SigningSalt() + nonce + _BodyParameters);
            headers.push_back({"X-Requested-With", "XMLHttpRequest"});
            break;
        case EHeaderType::Generic: {
            const std::string prefix = BEARER + GetAuthToken();
            signature = CalculateMD5Hash(prefix + SigningSalt() + nonce + _BodyParameters);
            headers.push_back({"Authorization", prefix});
            break;
        }
        case EHeaderType::Basic:
            headers.push_back({"app_version", appVersion});
            headers.push_back({"os_version", osVersion});
            headers.push_back({"os_type", "Android"});
            signs = false;
            break;
        default:
            signs = false;
            break;
    }
    if (signs) {
        headers.push_back({"app_version", appVersion});
        headers.push_back({"os_version", osVersion});
        headers.push_back({"os_type", "Android"});
        headers.push_back({"signature", signature});
        // The nonce goes out beside the signature, since the hash cannot be recomputed without it.
        headers.push_back({"nonce", nonce});
    }
    headers.push_back({"appid", AppId()});
    return headers;
}

std::string APIHandler::GetNonce() { return engine::NewGuid() + std::to_string(TimeCalculation::LocalTimeStamp()); }

std::string APIHandler::CalculateMD5Hash(const std::string& inputString) { return engine::Md5Hex(inputString); }

// Reads the file only while the cache is empty, so a token newly stored on disk is not seen until
// authToken is changed or cleared.
std::string APIHandler::GetAuthToken() {
    if (!authToken.empty()) return authToken;
    auto stored = ReadStoredToken();
    if (!stored) return {};
    authToken = stored->token;
    return authToken;
}

// Not cached: the stored login is read and decrypted on each call.
std::string APIHandler::GetRefreshToken() const {
    auto stored = ReadStoredToken();
    return stored ? stored->refreshToken : std::string();
}

// Fields keep their order and duplicates, and values are always strings: a=1 and b=2 give
// {"a":"1","b":"2"}. Absent and empty fields both give {}.
std::string APIHandler::SignedFormText(const std::optional<FormFields>& fields) {
    std::string text = "{";
    if (fields) {
        bool first = true;
        for (const auto& [key, value] : *fields) {
            if (!first) text += ',';
            first = false;
            AppendSignedString(text, key);
            text += ':';
            AppendSignedString(text, value);
        }
    }
    text += '}';
    return text;
}

}  // namespace game
