/*
 * Turns the argument vector into an AppOptions, or into an error text about the first argument
 * that failed, and holds the help text. Options that take a value are looked up in a table of
 * setters, which store the value and report whether it is acceptable; flags without a value are
 * dealt with before that lookup. Parsing stops at the first error but keeps what was already
 * stored, so callers check the error before using the options. A repeated option keeps its last
 * value.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace app {

namespace {

// Splits at the first 'x', so "1280x720" gives 1280 and 720. Both sides must be whole numbers from
// 1 to 16384: "1280x", "0x720" and "800x600x2" all fail. The outputs are written while parsing, so
// after a failure they may already have changed.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto parse = [](std::string_view s, int& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size() && out > 0 && out <= 16384;
    };
    const std::string_view all(text);
    return parse(all.substr(0, x), width) && parse(all.substr(x + 1), height);
}

// A finite number of seconds, not negative ("nan" and "inf" would never end the run).
bool ParseSeconds(const std::string& text, std::optional<double>& out) {
    double value = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reads "inf" and "nan" without an error and stops quietly at the first character
    // it cannot use, so the finite check and the end check are both needed: "1.5s" stops at the s
    // and is refused. The output is set only after all checks pass.
    if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(value) || value < 0) return false;
    out = value;
    return true;
}

std::string DefaultConfigPath() {
    // A variable that is set but empty counts as unset, otherwise the path would be empty.
    if (const char* env = std::getenv("HUDDLE_CONFIG"); env && *env) return env;
    return "config/app.json";
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine result;
    AppOptions& o = result.options;
    // Set before the loop so that --config can override it.
    o.configPath = DefaultConfigPath();
    using Setter = std::function<bool(const std::string&)>;
    // The setters hold references into result, so the table must not outlive this call. The path
    // setters refuse an empty value; --payload is the one option that accepts it.
    const std::map<std::string, Setter> withValue = {
        {"--config", [&](const std::string& v) { o.configPath = v; return !v.empty(); }},
        {"--data-dir", [&](const std::string& v) { o.dataDir = v; return !v.empty(); }},
        {"--cache-dir", [&](const std::string& v) { o.cacheDir = v; return !v.empty(); }},
        {"--seconds", [&](const std::string& v) { return ParseSeconds(v, o.seconds); }},
        {"--script", [&](const std::string& v) { o.scriptPath = v; return !v.empty(); }},
        {"--trace", [&](const std::string& v) { o.tracePath = v; return !v.empty(); }},
        {"--screenshot", [&](const std::string& v) { o.screenshotPath = v; return !v.empty(); }},
        {"--size", [&](const std::string& v) { return ParseSize(v, o.width, o.height); }},
        {"--payload", [&](const std::string& v) { o.payload = v; return true; }},
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Help does not end the parsing, so a bad option after it is still reported as an error.
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        if (arg == "--headless") {
            o.headless = true;
            continue;
        }
        std::string value;
        bool inlineValue = false;
        // Only the first '=' splits, so "--payload=a=b" gives the value "a=b". The flags were
        // compared whole above, so "--headless=1" gets here and ends as an unknown option.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        auto it = withValue.find(arg);
        if (it == withValue.end()) {
            result.error = "unknown option " + arg + " (see --help)";
            return result;
        }
        // The flag, not an empty value, tells "--payload=" from "--payload": the first means an
        // empty text, the second takes the next argument.
        if (!inlineValue) {
            if (i + 1 >= argc) {
                result.error = arg + " needs a value";
                return result;
            }
            // The next argument is taken whatever it looks like, and stepping i keeps it from
            // being read as an option.
            value = argv[++i];
        }
        if (!it->second(value)) {
            result.error = "bad value for " + arg + ": \"" + value + "\"";
            if (arg == "--seconds") result.error += " (a finite number of seconds, not negative)";
            return result;
        }
    }
    return result;
}

// The defaults, limits and exit statuses here are plain text, so a change to the option table,
// AppOptions or the statuses returned by Run needs the same change here.
std::string HelpText() {
    return "Usage: huddle [OPTION]...\n"
           "The trading-card game client, in a window or headless.\n\n"
           "  --config FILE      the settings file (default $HUDDLE_CONFIG, else config/app.json)\n"
           "  --data-dir DIR     the persistent folder (default $XDG_DATA_HOME/huddle)\n"
           "  --cache-dir DIR    the temporary-cache folder (default $XDG_CACHE_HOME/huddle)\n"
           "  --headless         no window and no audio; a virtual clock at 60 frames a second\n"
           "  --seconds N        stop after N seconds of (virtual) time, script included\n"
           "  --script FILE      drive the app: wait S, waitfor TEXT [S], tap TARGET,\n"
           "                     press TARGET, release, type TARGET TEXT,\n"
           "                     drag TARGET DX DY, back, screenshot FILE, dump; drag\n"
           "                     moves from the target's centre DX pixels right and DY\n"
           "                     down and rests there before it lifts; press holds the\n"
           "                     pointer down on its target (shown pressed) until release\n"
           "                     or the next tap, press, type or drag lifts it; a TARGET\n"
           "                     is an object path\n"
           "                     (a step may name the n-th of same-named siblings as\n"
           "                     Name[n], from 1, as dump writes it) or a button's text;\n"
           "                     a wait or waitfor lasts at most a day (86400 s)\n"
           "  --trace FILE       write a JSON-lines trace of scenes, alerts, requests and more\n"
           "  --screenshot FILE  write a PNG of the last frame at exit\n"
           "  --size WxH         the canvas size (default 1080x1920)\n"
           "  --payload TEXT     the push or deep-link payload the app is launched with\n"
           "  -h, --help         show this help\n\n"
           "Exit status:\n"
           "  0  the run ended: the script ran to its end, the --seconds limit was reached,\n"
           "     or the app quit\n"
           "  1  the first scene did not load, or the --screenshot could not be written\n"
           "  2  a command-line or settings error (naming the option or the settings key),\n"
           "     a script or trace file that cannot be opened, or a script error (a time\n"
           "     that is negative or no number, a release with nothing pressed, a script\n"
           "     screenshot that cannot be written)\n"
           "  3  a waitfor that timed out, a tap, press or type whose target never took the\n"
           "     tap (naming what was in the way), or a script the --seconds limit cut short\n"
           "  4  a tap, press or type whose target never appeared (naming the target)\n";
}

}  // namespace app
