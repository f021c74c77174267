#pragma once

#include "src/base/JsonRecord.h"

#include <string>

namespace game {

// One cover bundle of the covers store: sleeves, hard covers and power-ups for coins.
struct ComboDetail {
    std::string _id;  // sent as "item_id" when buying
    std::string cmb_id;
    std::string nm;  // display name; also picks the box animation
    std::string desc;
    std::string a_img;
    std::string clr;
    int price_type = 0;  // 1: the price is in coins
    int price = 0;       // coins for one bundle; 0 is free
    int coins = 0;
    int boost = 0;
    int bars = 0;
    int jucs = 0;
    int b_cvrs = 0;  // sleeves per bundle
    int i_cvrs = 0;  // hard covers per bundle
    std::string pm_id;
    int status = 0;
    bool isFlipped = false;  // the cell shows its back face
    int p_cnt = 0;
};

JSON_RECORD(ComboDetail, _id, cmb_id, nm, desc, a_img, clr, price_type, price, coins, boost, bars, jucs, b_cvrs,
            i_cvrs, pm_id, status, isFlipped, p_cnt)

}  // namespace game
