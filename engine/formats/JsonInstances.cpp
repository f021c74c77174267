/*
 * Holds the explicit instantiations that the extern declarations in Json.h rely on.
 */
#include "engine/formats/Json.h"

template class nlohmann::basic_json<>;
template class nlohmann::basic_json<nlohmann::ordered_map>;
