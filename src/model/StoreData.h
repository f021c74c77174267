#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/BoxData.h"
#include "src/model/CoinsBundle.h"
#include "src/model/ComboDetail.h"
#include "src/model/PackDetail.h"

#include <vector>

namespace game {

// The data of the covers store reply: everything on sale there.
struct StoreData {
    std::vector<CoinsBundle> coin_bundles;
    std::vector<BoxData> boxes;
    std::vector<PackDetail> packs;
    std::vector<ComboDetail> combo;
    int freeTime = 0;  // milliseconds until the free covers can be claimed
};

JSON_RECORD(StoreData, coin_bundles, boxes, packs, combo, freeTime)

}  // namespace game
