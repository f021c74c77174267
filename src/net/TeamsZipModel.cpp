#include "src/net/TeamsZipModel.h"

#include <cctype>

namespace game {

namespace {

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string TeamDetailsModel::FullTeamName() const { return Upper(market) + " " + Upper(name); }

}  // namespace game
