#pragma once

#include "engine/core/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ShareRecord {
    std::string text;
    std::string subject;
    std::optional<std::string> filePath;  // an image or file shared with the text
};

// The system's share sheet. There is none on the desktop: what would be shared is kept and
// announced, for the trace and tests.
class ShareSheet {
public:
    static ShareSheet& Instance();

    void Share(std::string text, std::string subject, std::optional<std::string> filePath = std::nullopt);

    const std::vector<ShareRecord>& Shared() const { return _shared; }
    Event<const ShareRecord&> onShared;

private:
    std::vector<ShareRecord> _shared;
};

}  // namespace engine
