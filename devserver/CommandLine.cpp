/*
 * Turns the argument list into server options in one left-to-right pass that stops at the first
 * error, so options read before it stay set and later ones are not looked at. An option's name is
 * split from its value, checked against the known names, given the next argument if it came
 * without a value, and then stored. The two numeric options go through strict parsers first. When
 * an option is repeated, the last one wins.
 */
#include "devserver/CommandLine.h"

#include <charconv>
#include <optional>

namespace devserver {
namespace {

std::optional<int> ParsePort(const std::string& text) {
    int port = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The number must fill the whole text: "80x" leaves end short of the text's end and an empty
    // text gives an error, so both are refused.
    if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535) return std::nullopt;
    return port;
}

std::optional<int> ParsePid(const std::string& text) {
    int pid = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pid);
    // Zero and negative numbers stand for process groups, not one process, when a signal is sent,
    // so they are refused.
    if (error != std::errc() || end != text.data() + text.size() || pid <= 0) return std::nullopt;
    return pid;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args, std::filesystem::path defaultDataDir) {
    CommandLine line;
    line.options.dataDir = std::move(defaultDataDir);
    for (size_t i = 0; i < args.size() && line.error.empty(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // "--port=8080" splits into "--port" and "8080". Only the first '=' counts, so a value may
        // itself contain more of them.
        if (size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        if (name == "--help" || name == "-h") {
            line.help = true;
            continue;
        }
        if (name != "--port" && name != "--data" && name != "--log" && name != "--chat-passwords" &&
            name != "--chat-broker-pid" && name != "--rooms-broker") {
            line.error = "unknown option " + name;
            break;
        }
        // An empty value, as in "--log=", still counts as given, so the next argument is not
        // consumed.
        if (!value) {
            if (i + 1 == args.size()) {
                line.error = name + " needs a value";
                break;
            }
            value = args[++i];
        }
        if (name == "--port") {
            auto port = ParsePort(*value);
            if (!port) line.error = "--port takes a number from 0 to 65535, not " + *value;
            else line.options.port = *port;
        } else if (name == "--chat-broker-pid") {
            auto pid = ParsePid(*value);
            if (!pid) line.error = "--chat-broker-pid takes a process id, not " + *value;
            else line.options.chatBrokerPid = *pid;
        } else if (name == "--rooms-broker") {
            line.options.roomsBroker = *value;
        } else if (name == "--chat-passwords") {
            line.options.chatPasswordFile = *value;
        } else if (name == "--data") {
            line.options.dataDir = *value;
        } else {
            // Only --log can reach this branch, since the check above let no other name through.
            line.options.logFile = *value;
        }
    }
    return line;
}

std::string Usage() {
    return "Usage: devserver [OPTION]...\n"
           "A local stand-in for the game's REST servers, on 127.0.0.1.\n"
           "\n"
           "  --port N      listen on port N; 0 (the default) picks a free port\n"
           "  --data DIR    the folder of replies and files (default: the source's devserver/data)\n"
           "  --log FILE    also append each request to FILE as a JSON line, secrets redacted\n"
           "  --chat-passwords FILE  the chat broker's password file: each user's broker\n"
           "                password, issued with the user record, is written there\n"
           "  --chat-broker-pid PID  the broker to signal (SIGHUP) when that file changes\n"
           "  --rooms-broker HOST:PORT  host the pack-wars rooms on that broker (the chat's)\n"
           "  -h, --help    show this text and exit\n"
           "\n"
           "Once listening it prints \"devserver listening on 127.0.0.1:PORT\" and serves until\n"
           "interrupted (SIGINT or SIGTERM).\n";
}

}  // namespace devserver
