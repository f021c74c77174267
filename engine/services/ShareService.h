#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// What one share hands to the share sheet.
struct ShareContent {
    std::string subject;
    std::string text;
    std::string link;                // empty: none
    std::vector<std::string> files;  // paths of attached files
};

// The device's share sheet: hands content to the apps the user picks. Its outcome (shared,
// cancelled) is not reported back. The process has one current sheet, an in-process stand-in
// until another is set.
class ShareService {
public:
    ShareService() = default;
    virtual ~ShareService() = default;
    ShareService(const ShareService&) = delete;
    ShareService& operator=(const ShareService&) = delete;

    static ShareService& Current();
    // Setting null restores a fresh stand-in.
    static void SetCurrent(std::unique_ptr<ShareService> service);

    // Asks the sheet to open; returns once it has been asked.
    virtual void Share(const ShareContent& content) = 0;
};

}  // namespace engine
