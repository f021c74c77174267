/*
 * Builds a team's full name; an empty market leaves a leading blank.
 */
#include "src/net/TeamsZipModel.h"

#include "src/base/TextCase.h"

namespace game {

std::string TeamDetailsModel::FullTeamName() const { return ToUpper(market) + " " + ToUpper(name); }

}  // namespace game
