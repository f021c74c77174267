# Precompiled headers: the standard and third-party headers most units include, compiled once per
# kind of unit by a small owner target and reused by every target built with the same flags.
# A target whose flags differ (SDL2's -D_REENTRANT) must not reuse them: GCC would ignore the
# header with a -Winvalid-pch warning and parse everything again.
option(HUDDLE_PCH "Precompile the heavy standard and third-party headers" ON)

set(HUDDLE_PCH_COMMON
  <algorithm> <array> <chrono> <cstdint> <functional> <map> <memory> <optional> <set> <string>
  <string_view> <unordered_map> <utility> <variant> <vector>
  <fmt/format.h> <engine/formats/Json.h>)

# Makes the owner target of one precompiled header: an empty unit with the given link libraries
# (which bring their compile flags) and headers.
function(huddle_pch_owner name)
  cmake_parse_arguments(ARG "" "" "LIBS;HEADERS" ${ARGN})
  if(NOT HUDDLE_PCH)
    return()
  endif()
  set(source ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The owner of a precompiled header.\n")
  add_library(${name} OBJECT ${source})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# Compiles the target's units with the owner's precompiled header.
function(huddle_use_pch target owner)
  if(HUDDLE_PCH)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()
