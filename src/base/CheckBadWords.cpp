#include "src/base/Utils.h"

#include "engine/formats/Regex.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <sstream>

namespace game {

namespace {

constexpr char WORD_LIST[] = "Config/BadWords.txt";
constexpr char STARS[] = "****";

// An entry as a pattern: the entry itself, then an optional "s", between word boundaries.
engine::Regex PatternOf(const std::string& entry) { return engine::Regex("(?i)\\b(" + entry + ")(s?)\\b"); }

std::vector<std::string> ShippedEntries() {
    std::vector<std::string> entries;
    const auto text = engine::Resources::LoadText(WORD_LIST);
    if (!text) {
        engine::Log::Warning("Chat", "the word list is missing; chat texts go unfiltered");
        return entries;
    }
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        entries.push_back(line);
    }
    return entries;
}

std::string Apply(const std::string& input, const std::vector<engine::Regex>& patterns) {
    std::string current = input;
    for (const engine::Regex& pattern : patterns) {
        // A text that is not UTF-8 is left as it is.
        if (auto replaced = pattern.Replace(current, STARS)) current = std::move(*replaced);
    }
    return current;
}

std::vector<engine::Regex> Compile(const std::vector<std::string>& words) {
    std::vector<engine::Regex> patterns;
    for (const std::string& word : words) {
        engine::Regex pattern = PatternOf(word);
        if (pattern.IsValid()) patterns.push_back(std::move(pattern));
    }
    return patterns;
}

}  // namespace

std::string Utils::CheckBadWords(const std::string& input) {
    // Read and compiled once: the list ships with the app and does not change during a run.
    static const std::vector<engine::Regex> patterns = Compile(ShippedEntries());
    return Apply(input, patterns);
}

std::string Utils::CheckBadWords(const std::string& input, const std::vector<std::string>& words) {
    return Apply(input, Compile(words));
}

}  // namespace game
