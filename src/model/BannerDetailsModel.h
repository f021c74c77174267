/*
 * Holds the banners the server sends and the reply that carries them, as plain records without
 * logic that JSON_RECORD ties to their JSON form.
 */
#pragma once

#include "src/model/BaseResponse.h"
#include "src/base/JsonRecord.h"

#include <string>
#include <vector>

namespace game {

// A promotion or login banner.
struct BannerDetailsModel {
    std::string _id;
    std::string type;
    std::string abs_image_url;
    std::string base_image_url;
    std::string rel_image_url;
    std::string created_by;
    std::string status;
    std::string created_date_time;  // the launch downloads' version stamp of the login banners
    std::string start_date_time;
    std::string end_date_time;
    std::string link_to;
    std::string banner_text;
};

// A member added to the struct must be named here too, or it stays out of the JSON form.
JSON_RECORD(BannerDetailsModel, _id, type, abs_image_url, base_image_url, rel_image_url, created_by, status,
            created_date_time, start_date_time, end_date_time, link_to, banner_text)

struct BannersResponseModel : BaseResponse {
    std::vector<BannerDetailsModel> data;
};

// The envelope fields come from BaseResponse but are named again, as the list covers the whole
// reply.
JSON_RECORD(BannersResponseModel, status, message, timestamp, data)

}  // namespace game
