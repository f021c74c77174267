#pragma once

#include "src/base/JsonRecord.h"

#include <string>

namespace game {

// A covers offer: sleeves and hard covers for coins. Only the members the covers pop-up uses.
struct ComboDetail {
    std::string _id;
    std::string name;
    int b_cvrs = 0;  // sleeves in the offer
    int i_cvrs = 0;  // hard covers in the offer
    double price = 0;
};

JSON_RECORD(ComboDetail, _id, name, b_cvrs, i_cvrs, price)

}  // namespace game
