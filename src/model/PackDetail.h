#pragma once

#include "src/base/JsonRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A catalogue pack of the store, or one unopened pack the user owns. Only the members the
// pack pop-up shows so far.
struct PackDetail {
    std::string _id;
    std::string pack_meta_id;
    std::string pack_name;
    int no_of_cards = 0;
    double pack_price = 0;
    std::string pack_description;
    std::string abs_shop_banner_image_url;
    std::string pack_type;
    std::string pack_id;
};

JSON_RECORD(PackDetail, _id, pack_meta_id, pack_name, no_of_cards, pack_price, pack_description,
            abs_shop_banner_image_url, pack_type, pack_id)

// The envelope of every pack list; its time stamp is a number.
struct PackResponse {
    int status = 0;
    std::string message;
    std::vector<PackDetail> data;
    std::int64_t timestamp = 0;
    int count = 0;
};

JSON_RECORD(PackResponse, status, message, data, timestamp, count)

struct CollectionIDs {
    std::vector<std::string> coll_ids;
    std::string group_id;
};

JSON_RECORD(CollectionIDs, coll_ids, group_id)

// The body of the unlocked-pack queries.
struct PackCollectionBody {
    CollectionIDs attributes;
};

JSON_RECORD(PackCollectionBody, attributes)

}  // namespace game
