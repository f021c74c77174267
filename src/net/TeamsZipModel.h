#pragma once

#include "src/base/JsonRecord.h"

#include <string>
#include <vector>

namespace game {

// One league team.
struct TeamDetailsModel {
    // market and name, each upper-cased, joined by one blank.
    std::string FullTeamName() const;

    int id = 0;
    std::string teamId;  // the id used everywhere else
    std::string name;
    std::string market;
    std::string logo;
    std::string venueId;
    std::string country;
    std::string venueName;
    std::string city;
    std::string state;
    int capacity = 0;
    std::string surface;
    std::string type;
    std::string zip;
    std::string address;
    std::string background;
    bool hideInOb = false;   // hidden in the onboarding team picker
    bool hideInFil = false;  // hidden in the card filter
    std::string color;
};

JSON_RECORD(TeamDetailsModel, id, teamId, name, market, logo, venueId, country, venueName, city, state, capacity,
            surface, type, zip, address, background, hideInOb, hideInFil, color)

// The league-teams list with the address and version of the logo archive.
struct TeamsZipModel {
    std::string zip_url;
    std::vector<TeamDetailsModel> list;
    std::string zip_last_modified_time;
};

JSON_RECORD(TeamsZipModel, zip_url, list, zip_last_modified_time)

}  // namespace game
