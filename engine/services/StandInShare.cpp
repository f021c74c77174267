/*
 * Keeps each shared content in order, logs its file count and passes the stored copy to onShare if
 * set.
 */
#include "engine/services/StandInShare.h"

#include "engine/log/Log.h"

#include <string>

namespace engine {

void StandInShare::Share(const ShareContent& content) {
    _shared.push_back(content);
    Log::Info("share", "share sheet asked to open with " + std::to_string(content.files.size()) + " file(s)");
    if (onShare) onShare(_shared.back());
}

}  // namespace engine
