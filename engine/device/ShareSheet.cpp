/*
 * Records each share in a growing list, then announces the stored record.
 */
#include "engine/device/ShareSheet.h"

#include <utility>

namespace engine {

ShareSheet& ShareSheet::Instance() {
    static ShareSheet sheet;
    return sheet;
}

void ShareSheet::Share(std::string text, std::string subject, std::optional<std::string> filePath) {
    _shared.push_back({std::move(text), std::move(subject), std::move(filePath)});
    // The reference points into the list, so listeners must copy what they keep: a later Share may
    // move the records.
    onShared.Raise(_shared.back());
}

}  // namespace engine
