# Unity builds: a library's units compiled a batch at a time, so that the headers they share are
# parsed once per batch instead of once per unit. Units keep their file-local names distinct, so
# that any batching compiles.
option(HUDDLE_UNITY "Compile each library's units in batches (unity build)" ON)
set(HUDDLE_UNITY_BATCH 16 CACHE STRING "Units per unity batch")

function(huddle_unity target)
  if(HUDDLE_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HUDDLE_UNITY_BATCH})
  endif()
endfunction()
