/*
 * Checks a web address, records and announces it, and hands it to the desktop's xdg-open when
 * launching is on. OpenURL runs these steps in order, so an address that Accept refuses is neither
 * recorded nor launched. Started processes are kept by id and collected at the next launch or on
 * destruction, without waiting for them.
 */
#include "engine/device/UrlOpener.h"

#include "engine/log/Trace.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace engine {

namespace {

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The cast keeps bytes of 0x80 and above from turning negative where char is signed, which would
// make UTF-8 text count as control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// Printable ASCII that may not appear in an address as it is.
bool NeedsEncoding(char c) { return std::strchr(" \"<>\\^`{|}", c) != nullptr; }

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The scheme before the first colon, if it is a well-formed one.
std::optional<std::string> SchemeOf(std::string_view url) {
    const auto colon = url.find(':');
    // A scheme must start with a letter, so a leading colon or digit gives none.
    if (colon == std::string_view::npos || colon == 0 || !IsAlpha(url[0])) return std::nullopt;
    const auto scheme = url.substr(0, colon);
    const bool wellFormed = std::all_of(scheme.begin(), scheme.end(), [](char c) {
        return IsAlpha(c) || IsDigit(c) || c == '+' || c == '-' || c == '.';
    });
    return wellFormed ? std::optional(Lower(scheme)) : std::nullopt;
}

}  // namespace

UrlOpener::~UrlOpener() { Reap(); }

UrlOpener& UrlOpener::Instance() {
    static UrlOpener opener;
    return opener;
}

std::optional<std::string> UrlOpener::Accept(std::string_view url) {
    url = TrimSpaces(url);
    // Refuses line breaks, tabs and the like outright instead of encoding them.
    if (std::any_of(url.begin(), url.end(), IsControl)) return std::nullopt;
    const auto scheme = SchemeOf(url);
    if (!scheme || (*scheme != "http" && *scheme != "https")) return std::nullopt;
    // Lowering the case keeps the length, so the scheme's size also fits the original text; the
    // extra 1 skips the colon.
    std::string_view rest = url.substr(scheme->size() + 1);
    if (!rest.starts_with("//")) return std::nullopt;
    // For "//host/a" the next slash is at 6, giving 4 characters, "host". With no delimiter the
    // count is huge and substr stops at the end of the text.
    const std::string_view host = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    if (host.empty()) return std::nullopt;

    std::string out = *scheme + ":";
    // A space becomes %20. The percent sign itself is left alone, so escapes already present are
    // not encoded twice.
    for (char c : rest) {
        if (NeedsEncoding(c))
            out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            out += c;
    }
    return out;
}

bool UrlOpener::OpenURL(const std::string& url) {
    const auto accepted = Accept(url);
    if (!accepted) {
        fmt::print(stderr, "device: refused to open a non-web address\n");
        return false;
    }
    _opened.push_back(*accepted);
    Trace::Record("open_url", *accepted);
    onOpened.Raise(*accepted);
    // With launching off, an accepted address counts as opened once it is recorded.
    return !_launch || Launch(*accepted);
}

bool UrlOpener::Launch(const std::string& url) {
    Reap();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The browser's chatter must not mix with the app's own output.
    for (int fd = 0; fd <= 2; ++fd) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    // argv needs writable characters, hence the local strings. No shell is involved: the address
    // reaches the program as one argument, whatever characters it holds.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int result = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so errno is not consulted. Success means only
    // that the process started, not that a page opened.
    if (result != 0) {
        fmt::print(stderr, "device: cannot start xdg-open: {}\n", std::strerror(result));
        return false;
    }
    _children.push_back(child);
    return true;
}

void UrlOpener::Reap() {
    // waitpid gives 0 while the child still runs, and that one is kept. Its id means it has ended
    // and -1 means it cannot be waited for; both are dropped from the list.
    std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
