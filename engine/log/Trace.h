#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

namespace engine {

// The JSON-lines trace of a run: one line per event, each with the virtual time "t".
// Values under secret-looking keys (token, password, salt, secret, key) are redacted.
class Trace {
public:
    // Starts writing to path; false when the file cannot be opened.
    static bool Open(const std::string& path);
    static void Close();
    static bool IsOpen();

    // {"t": now, kind: value}
    static void Record(const std::string& kind, nlohmann::json value);

    // Where "t" comes from: the world's virtual clock, set by the world; 0 until then.
    static void SetClock(double (*now)());

    static nlohmann::json Redacted(const nlohmann::json& value);
    static bool IsSecretKey(const std::string& key);
};

}  // namespace engine
