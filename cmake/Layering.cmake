# The layering check: a tool that reads the tree, the compile database and the libraries, run by
# every build after the libraries it inspects, so that a crossing fails `cmake --build`. Its rules
# and the crossings it still tolerates are in tests/layering.

# The check's picture of the build: one line per project library, "target<TAB>folders<TAB>links
# <TAB>archive", the folders and the linked libraries joined by commas as the build has them, the
# archive for a static library. Written once every target is known.
function(huddle_write_layers file)
  get_property(targets GLOBAL PROPERTY HUDDLE_LAYER_TARGETS)
  set(lines "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(folders ${target} HUDDLE_FOLDERS)
    if(NOT folders)
      set(folders "")
    endif()
    list(JOIN folders "," folders)
    set(links LINK_LIBRARIES)
    if(type STREQUAL "INTERFACE_LIBRARY")
      set(links INTERFACE_LINK_LIBRARIES)
    endif()
    set(archive "")
    if(type STREQUAL "STATIC_LIBRARY")
      set(archive "$<TARGET_FILE:${target}>")
    endif()
    string(APPEND lines "${target}\t${folders}\t$<JOIN:$<TARGET_PROPERTY:${target},${links}>,$<COMMA>>\t${archive}\n")
  endforeach()
  file(GENERATE OUTPUT ${file} CONTENT "${lines}")
endfunction()

# Static libraries of the layer map, the ones whose symbols the check reads.
function(huddle_layer_archives out)
  get_property(targets GLOBAL PROPERTY HUDDLE_LAYER_TARGETS)
  set(archives "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND archives ${target})
    endif()
  endforeach()
  set(${out} ${archives} PARENT_SCOPE)
endfunction()

# The check's library, its tool, its tests and the build step. layers: the file
# huddle_write_layers writes.
function(huddle_layering_check layers)
  set(dir ${PROJECT_SOURCE_DIR}/tests/layering)
  file(GLOB check_sources CONFIGURE_DEPENDS ${dir}/check/*.cpp)
  add_library(layering_check STATIC ${check_sources})
  target_include_directories(layering_check PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(layering_check PUBLIC engine_formats Threads::Threads)
  # Optimised in every build type: the build runs it each time the tree changes.
  target_compile_options(layering_check PRIVATE -O2)
  huddle_layer(layering_check tests/layering/check)

  add_executable(layer_check ${dir}/tool/LayerCheckMain.cpp)
  target_link_libraries(layer_check PRIVATE layering_check)
  huddle_layer(layer_check tests/layering/tool)

  # Tiny archives for the symbol rule's tests: a "feature" that declares a sibling's function by
  # hand, the sibling and the layer below both.
  foreach(fixture core home store)
    add_library(layering_fixture_${fixture} STATIC EXCLUDE_FROM_ALL ${dir}/fixtures/symbols/${fixture}.cpp)
  endforeach()
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/generated/LayeringFixtures.h CONTENT "#pragma once
#define LAYERING_NM \"${CMAKE_NM}\"
#define LAYERING_FIXTURE_CORE \"$<TARGET_FILE:layering_fixture_core>\"
#define LAYERING_FIXTURE_HOME \"$<TARGET_FILE:layering_fixture_home>\"
#define LAYERING_FIXTURE_STORE \"$<TARGET_FILE:layering_fixture_store>\"
#define LAYERING_PENDING_FILE \"${dir}/pending-crossings.txt\"
")

  file(GLOB test_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(layering_tests ${test_sources})
  target_link_libraries(layering_tests PRIVATE layering_check GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(layering_tests PRIVATE ${PROJECT_BINARY_DIR}/generated)
  add_dependencies(layering_tests layering_fixture_core layering_fixture_home layering_fixture_store)
  huddle_unity(layering_tests)
  huddle_layer(layering_tests tests/layering)
  huddle_add_test_shards(layering_tests)

  # The build step: after every library it reads; again whenever a file of the tree, the list or
  # the build's picture changes.
  huddle_layer_archives(archives)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp
    ${PROJECT_SOURCE_DIR}/engine/*.h ${PROJECT_SOURCE_DIR}/engine/*.cpp
    ${PROJECT_SOURCE_DIR}/app/*.h ${PROJECT_SOURCE_DIR}/app/*.cpp
    ${PROJECT_SOURCE_DIR}/devserver/*.h ${PROJECT_SOURCE_DIR}/devserver/*.cpp
    ${PROJECT_SOURCE_DIR}/tests/*.h ${PROJECT_SOURCE_DIR}/tests/*.cpp)
  set(stamp ${PROJECT_BINARY_DIR}/layering/checked.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND layer_check --top ${PROJECT_SOURCE_DIR} --build ${PROJECT_BINARY_DIR} --layers ${layers}
      --database ${PROJECT_BINARY_DIR}/compile_commands.json --pending ${dir}/pending-crossings.txt --nm ${CMAKE_NM}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS layer_check ${archives} ${inputs} ${layers} ${dir}/pending-crossings.txt ${PROJECT_BINARY_DIR}/compile_commands.json
    COMMENT "Checking the layers"
    VERBATIM)
  add_custom_target(layering ALL DEPENDS ${stamp})
  # The app of every build type waits for it (scripts/run.sh builds the app, not everything).
  if(TARGET huddle)
    add_dependencies(huddle layering)
  endif()
endfunction()
