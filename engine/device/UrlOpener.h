#pragma once

#include "engine/core/Event.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace engine {

// Opens web pages in the user's browser. Only http and https addresses with a host are
// opened; the browser is started with xdg-open and the address as its one argument, never
// through a shell. Every address opened is kept and announced, for the trace and tests.
class UrlOpener {
public:
    UrlOpener() = default;
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    static UrlOpener& Instance();

    // False when the address is refused or the browser cannot be started. Spaces and other
    // characters no address may hold are percent-encoded; control characters are refused.
    bool OpenURL(const std::string& url);

    // Headless runs and tests: record and trace the addresses without starting anything.
    void SetLaunchEnabled(bool enabled) { _launch = enabled; }

    // The form opened, or nothing when the address is refused.
    static std::optional<std::string> Accept(std::string_view url);

    const std::vector<std::string>& Opened() const { return _opened; }
    Event<const std::string&> onOpened;

private:
    bool Launch(const std::string& url);
    void Reap();

    bool _launch = true;
    std::vector<std::string> _opened;
    std::vector<pid_t> _children;  // browsers started, until they exit
};

}  // namespace engine
