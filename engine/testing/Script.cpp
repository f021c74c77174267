/*
 * Turns the text of a drive script into a list of commands, or into one error with its line
 * number. Each line is split into words by Tokenize, then ParseLine picks the command by the first
 * word, checks the number of arguments and fills in a ScriptCommand. Parsing stops at the first
 * bad line. Nothing is carried from one line to the next but the line count.
 */
#include "engine/testing/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace engine {

namespace {

// Splits on spaces; "..." groups words (\" inside quotes is a quote).
std::optional<std::vector<std::string>> Tokenize(const std::string& line) {
    // A quote opens a group only at the start of a word: ab"c d" gives the words ab"c and d". An
    // empty pair of quotes gives an empty word, which still counts as an argument.
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // A backslash is special only right before a quote; elsewhere it is kept as
                // written.
                if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
                    word += '"';
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word += line[i++];
                }
            }
            if (!closed) return std::nullopt;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

// The word read as a number, when it is one ("inf" and "nan" included; too large reads as inf).
std::optional<double> ReadNumber(const std::string& word) {
    double value = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The whole word must be used up, so "1.5s" is no number. from_chars takes no leading plus
    // sign either, so "+5" is refused.
    if (ptr != end || word.empty()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
    if (ec != std::errc()) return std::nullopt;
    return value;
}

// Infinity and NaN both fail isfinite, which keeps them out of the runner's clock arithmetic.
bool IsTime(double seconds) { return std::isfinite(seconds) && seconds >= 0; }

double Capped(double seconds) { return std::min(seconds, MAX_WAIT_SECONDS); }

std::string BadTime(const std::string& verb, const std::string& word) {
    return verb + " needs a finite number of seconds, not negative: \"" + word + "\"";
}

// Unquoted words come back with one space between them, however many the script had; a quoted word
// keeps its own spacing.
std::string Join(const std::vector<std::string>& words, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        if (i > from) out += ' ';
        out += words[i];
    }
    return out;
}

// Returns an empty string on success, otherwise the message without its line number, which
// ParseScript adds. The word list must not be empty. On an error c may be partly filled and is not
// to be used.
std::string ParseLine(const std::vector<std::string>& w, ScriptCommand& c) {
    const std::string& verb = w[0];
    if (verb == "wait") {
        if (w.size() != 2) return "wait needs one number of seconds";
        auto s = ReadNumber(w[1]);
        if (!s) return "wait needs a number of seconds, not \"" + w[1] + "\"";
        if (!IsTime(*s)) return BadTime(verb, w[1]);
        c.kind = ScriptCommand::Kind::Wait;
        c.seconds = Capped(*s);
    } else if (verb == "waitfor") {
        if (w.size() < 2) return "waitfor needs a text";
        c.kind = ScriptCommand::Kind::WaitFor;
        // Stands unless a limit is given. "waitfor Level 3" waits up to 3 seconds for "Level",
        // while the same text in quotes is one word and keeps the default, and "waitfor 5" looks
        // for the text "5".
        c.seconds = DEFAULT_WAITFOR_SECONDS;
        size_t end = w.size();
        // A last word that reads as a number is the time limit, unless it is the only word.
        if (w.size() > 2)
            if (auto s = ReadNumber(w.back())) {
                if (!IsTime(*s)) return BadTime(verb, w.back());
                c.seconds = Capped(*s);
                end = w.size() - 1;
            }
        c.target = Join(w, 1, end);
    } else if (verb == "tap") {
        if (w.size() < 2) return "tap needs a target";
        c.kind = ScriptCommand::Kind::Tap;
        c.target = Join(w, 1, w.size());
    } else if (verb == "press") {
        if (w.size() < 2) return "press needs a target";
        c.kind = ScriptCommand::Kind::Press;
        c.target = Join(w, 1, w.size());
    } else if (verb == "release") {
        if (w.size() != 1) return "release takes no argument";
        c.kind = ScriptCommand::Kind::Release;
    } else if (verb == "type") {
        if (w.size() < 3) return "type needs a target and a text";
        c.kind = ScriptCommand::Kind::Type;
        // The target is a single word here, since the words after it are the text; a target with
        // spaces needs quotes.
        c.target = w[1];
        c.text = Join(w, 2, w.size());
    } else if (verb == "drag") {
        if (w.size() != 4) return "drag needs a target and two distances (pixels right and down)";
        const auto dx = ReadNumber(w[2]), dy = ReadNumber(w[3]);
        // A NaN fails this comparison and infinity exceeds the limit, so both are refused along
        // with words that are no number.
        const auto isDistance = [](const std::optional<double>& d) { return d && std::fabs(*d) <= MAX_DRAG_PIXELS; };
        if (!isDistance(dx) || !isDistance(dy))
            return "drag needs two distances of at most " + std::to_string(static_cast<int>(MAX_DRAG_PIXELS)) +
                   " pixels, not \"" + w[2] + " " + w[3] + "\"";
        c.kind = ScriptCommand::Kind::Drag;
        c.target = w[1];
        c.dx = *dx;
        c.dy = *dy;
    } else if (verb == "back") {
        if (w.size() != 1) return "back takes no argument";
        c.kind = ScriptCommand::Kind::Back;
    } else if (verb == "screenshot") {
        if (w.size() != 2) return "screenshot needs one file";
        c.kind = ScriptCommand::Kind::Screenshot;
        c.target = w[1];
    } else if (verb == "dump") {
        if (w.size() != 1) return "dump takes no argument";
        c.kind = ScriptCommand::Kind::Dump;
    } else {
        return "unknown command \"" + verb + "\"";
    }
    return {};
}

}  // namespace

ScriptParseResult ParseScript(const std::string& text) {
    ScriptParseResult result;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline leaves the carriage return of a CRLF line in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto words = Tokenize(line);
        if (!words) {
            result.error = "line " + std::to_string(number) + ": unclosed quote";
            return result;
        }
        // The empty test must come first, as a blank line has no word to look at. The '#' may be
        // indented, because leading spaces are already gone.
        if (words->empty() || (*words)[0].starts_with('#')) continue;
        ScriptCommand command;
        command.line = number;
        if (auto error = ParseLine(*words, command); !error.empty()) {
            // Commands from earlier lines stay in the result, so a caller must look at error
            // before using them.
            result.error = "line " + std::to_string(number) + ": " + error;
            return result;
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

}  // namespace engine
