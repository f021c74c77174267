/*
 * Filters, redacts and writes log lines, with the minimum level, the secrets and the sink kept in
 * one state behind one mutex. The level shortcuts feed Write, which joins level, area and message,
 * redacts the result and hands it to the sink or to standard error. A secret has to be registered
 * before the line that holds it is written.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {

namespace {

// Longest first, so a secret that holds another is replaced whole.
struct LongestFirst {
    // Equal lengths fall back to text order; by size alone the set would take two different
    // secrets of one length for duplicates and drop the second.
    bool operator()(const std::string& a, const std::string& b) const {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    }
};

struct LogState {
    std::mutex mutex;
    LogLevel minimum = LogLevel::Info;
    std::set<std::string, LongestFirst> secrets;
    Log::Sink sink;
};

// Built on first use, so logging works even while other statics are still being constructed.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

// The caller holds the mutex. The search resumes 3 characters on, past the inserted stars, so a
// secret that is itself made of stars cannot match its own replacement forever. With the secret
// "abcd", "id abcd" becomes "id ***" and the search goes on from 6.
std::string RedactLocked(const LogState& state, std::string text) {
    for (const std::string& secret : state.secrets) {
        for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3)) {
            text.replace(at, secret.size(), "***");
        }
    }
    return text;
}

}  // namespace

void Log::Debug(std::string_view area, std::string_view message) { Write(LogLevel::Debug, area, message); }
void Log::Info(std::string_view area, std::string_view message) { Write(LogLevel::Info, area, message); }
void Log::Warning(std::string_view area, std::string_view message) { Write(LogLevel::Warning, area, message); }
void Log::Error(std::string_view area, std::string_view message) { Write(LogLevel::Error, area, message); }

void Log::Write(LogLevel level, std::string_view area, std::string_view message) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (level < state.minimum) return;
    std::string line = std::string(LevelName(level)) + " " + std::string(area) + ": " + std::string(message);
    line = RedactLocked(state, std::move(line));
    if (state.sink) {
        // Runs with the mutex still held, so a sink must not call Log itself.
        state.sink(level, line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

void Log::AddSecret(const std::string& value) {
    if (value.size() < 4) return;
    std::lock_guard lock(State().mutex);
    State().secrets.insert(value);
}

void Log::ClearSecrets() {
    std::lock_guard lock(State().mutex);
    State().secrets.clear();
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    State().sink = std::move(sink);
}

std::string Log::Redact(std::string text) {
    std::lock_guard lock(State().mutex);
    return RedactLocked(State(), std::move(text));
}

}  // namespace engine
