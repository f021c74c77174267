#pragma once

#include <nlohmann/json.hpp>

// The two JSON value types are instantiated once, in JsonInstances.cpp: every unit that names
// them would otherwise compile and emit the whole of their members again.
extern template class nlohmann::basic_json<>;
extern template class nlohmann::basic_json<nlohmann::ordered_map>;
