#pragma once

#include "engine/services/ShareService.h"

#include <functional>
#include <vector>

namespace engine {

// The share sheet in process: there is none on the desktop, so what would be shared is kept,
// and logged without its text.
class StandInShare : public ShareService {
public:
    void Share(const ShareContent& content) override;

    const std::vector<ShareContent>& Shared() const { return _shared; }

    // Tests: called for every share after it is recorded.
    std::function<void(const ShareContent&)> onShare;

private:
    std::vector<ShareContent> _shared;
};

}  // namespace engine
