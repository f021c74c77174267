#pragma once

#include "src/model/BaseResponse.h"
#include "src/base/JsonRecord.h"

#include <string>
#include <vector>

namespace game {

// One season of the album, labelled by its year.
struct Album {
    std::string _id;
    std::string album_name;  // the year label; also the album name card filters send
    std::string created_date_time;
};

JSON_RECORD(Album, _id, album_name, created_date_time)

// The album list; its time stamp is not read.
struct AlbumResponse : BaseResponse {
    std::vector<Album> data;
};

JSON_RECORD(AlbumResponse, status, message, data)

}  // namespace game
