/*
 * Joins the stored name parts; their space remains even when both are empty.
 */
#include "src/model/UserDetailsResponseModel.h"

namespace game {

std::string UserDetailsResponseModel::UserName() const {
    return first_name + " " + last_name;
}

}  // namespace game
