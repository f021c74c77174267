/*
 * Writes events as JSON lines to one open file, masking values by their key. Open must succeed
 * before Record has any effect; until then, and after Close, events are dropped. The file stream
 * and the clock are shared by the whole process.
 */
#include "engine/log/Trace.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
std::unique_ptr<std::ofstream>& Out() {
    static std::unique_ptr<std::ofstream> out;
    return out;
}

double (*g_clock)() = nullptr;
}  // namespace

void Trace::SetClock(double (*now)()) { g_clock = now; }

bool Trace::Open(const std::string& path) {
    // The new file is opened before the old stream is replaced, so a path that cannot be opened
    // leaves a running trace in place.
    auto out = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*out) return false;
    Out() = std::move(out);
    return true;
}

void Trace::Close() { Out().reset(); }
bool Trace::IsOpen() { return Out() != nullptr; }

// Matches parts of words in either letter case: "ApiKey" is lowered to "apikey", which holds
// "key", but so does "monkey".
bool Trace::IsSecretKey(const std::string& key) {
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"token", "password", "salt", "secret", "key", "authorization", "signature"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

// A secret key hides its whole value, even an object or array; the rest is copied level by level.
nlohmann::json Trace::Redacted(const nlohmann::json& value) {
    if (value.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (auto it = value.begin(); it != value.end(); ++it)
            out[it.key()] = IsSecretKey(it.key()) ? nlohmann::json("<redacted>") : Redacted(it.value());
        return out;
    }
    if (value.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& v : value) out.push_back(Redacted(v));
        return out;
    }
    return value;
}

void Trace::Record(const std::string& kind, nlohmann::json value) {
    auto& out = Out();
    if (!out) return;
    nlohmann::json line = nlohmann::json::object();
    line["t"] = g_clock ? g_clock() : 0.0;
    // Set after "t", so a kind named "t" would replace the time.
    line[kind] = Redacted(value);
    *out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out->flush();
}

}  // namespace engine
