#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The one logger: every line of the app goes through it to standard error, as
// "level area: message". Registered secrets never reach a line: each occurrence is written "***".
class Log {
public:
    using Sink = std::function<void(LogLevel level, const std::string& line)>;

    static void Debug(std::string_view area, std::string_view message);
    static void Info(std::string_view area, std::string_view message);
    static void Warning(std::string_view area, std::string_view message);
    static void Error(std::string_view area, std::string_view message);
    static void Write(LogLevel level, std::string_view area, std::string_view message);

    // Lines below level are dropped; the default is Info.
    static void SetMinimumLevel(LogLevel level);
    // A value that is never written (a salt, a pass phrase, a service key). Values shorter
    // than four characters are ignored: they would blank ordinary words.
    static void AddSecret(const std::string& value);
    static void ClearSecrets();
    // Where lines go instead of standard error (tests); null restores it.
    static void SetSink(Sink sink);

    // The text with every registered secret replaced.
    static std::string Redact(std::string text);
};

}  // namespace engine
