/*
 * Gives a user a chat broker password and keeps the broker's password file in step with the issued
 * ones. The passwords live in plain text in the shared state, because the file is rebuilt from
 * them in full whenever a new one is made, with a fresh salt and hash per line. The order is:
 * store the password, write the file, then signal the broker, so that it reloads a file that
 * already holds the new user.
 */
#include "devserver/accounts/ChatCredentials.h"

#include "engine/formats/Base64.h"
#include "engine/log/Log.h"
#include "engine/services/MqttRoomsProtocol.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <signal.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

namespace devserver {

namespace {

constexpr int ITERATIONS = 101;
constexpr int SALT_BYTES = 12;
// SHA-512 gives 64 bytes, so the derived key is exactly one digest long.
constexpr int HASH_BYTES = 64;
// 24 bytes are a multiple of 3, so the Base64 password has 32 characters and no padding.
constexpr int PASSWORD_BYTES = 24;
constexpr char CREDENTIALS_KEY[] = "chatCredentials";

std::vector<std::uint8_t> RandomBytes(int n) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(n));
    // An empty vector stands for failure; callers test for it before they use the bytes.
    if (RAND_bytes(bytes.data(), n) != 1) return {};
    return bytes;
}

// Every issued password as broker lines, in a file beside the old one renamed over it.
bool WritePasswordFile(const std::filesystem::path& file, const nlohmann::ordered_json& credentials) {
    std::string text;
    for (const auto& [user, password] : credentials.items()) {
        text += BrokerPasswordLine(user, password.get<std::string>()) + "\n";
        // The user's room-service login shares the chat's password.
        if (engine::rooms::IsRoomUserId(user))
            text += BrokerPasswordLine(engine::rooms::LoginOf(user), password.get<std::string>()) + "\n";
    }
    // The new list is written next to the old file, so the rename stays within one directory and
    // swaps the two in one step instead of overwriting a file the broker may be reading.
    const std::filesystem::path next = file.string() + ".next";
    {
        std::ofstream out(next, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) return false;
    }
    // The broker reads the file after giving up root.
    std::error_code ec;
    std::filesystem::permissions(next, std::filesystem::perms(0644), ec);
    std::filesystem::rename(next, file, ec);
    return !ec;
}

}  // namespace

std::string BrokerPasswordLine(const std::string& user, const std::string& password) {
    const std::vector<std::uint8_t> salt = RandomBytes(SALT_BYTES);
    std::array<std::uint8_t, HASH_BYTES> hash{};
    if (salt.empty() ||
        PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), SALT_BYTES, ITERATIONS,
                          EVP_sha512(), HASH_BYTES, hash.data()) != 1)
        return "";
    return user + ":$7$" + std::to_string(ITERATIONS) + "$" + engine::Base64Encode(salt) + "$" +
           engine::Base64Encode(hash);
}

std::string ChatPasswordFor(const DevServerOptions& options, nlohmann::ordered_json& state, const std::string& userId) {
    if (!options.chatPasswordFile || userId.empty()) return "";
    nlohmann::ordered_json& credentials = state[CREDENTIALS_KEY];
    if (!credentials.is_object()) credentials = nlohmann::ordered_json::object();
    // A known user gets the stored password back, with no rewrite and no signal.
    if (const auto it = credentials.find(userId); it != credentials.end() && it->is_string()) return *it;
    const std::vector<std::uint8_t> secret = RandomBytes(PASSWORD_BYTES);
    if (secret.empty()) return "";
    const std::string password = engine::Base64Encode(secret);
    credentials[userId] = password;
    if (!WritePasswordFile(*options.chatPasswordFile, credentials)) {
        engine::Log::Warning("devserver", "cannot write the chat broker's password file");
        // The password is already in the state, so it is still returned, and the next rewrite for
        // a new user includes it.
        return password;
    }
    // kill with a pid of 0 or below would signal a process group or more, so only a positive pid
    // is used.
    if (options.chatBrokerPid > 0) kill(options.chatBrokerPid, SIGHUP);
    return password;
}

}  // namespace devserver
