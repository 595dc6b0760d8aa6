# Compiles one line, `#include "<HEADER>"`, with the include path a core
# layer's own sources get, and checks the outcome: EXPECT allowed means it
# must compile, forbidden means the header must not be found.
#   cmake -DCOMPILER=... -DLAYER_VIEW=... -DHEADER=... -DSOURCE=... -DEXPECT=allowed|forbidden -DWORK=... -P check_layer.cmake
# A header that is not in the source tree proves nothing, so it fails.
if(NOT EXISTS ${SOURCE}/${HEADER})
  message(FATAL_ERROR "${HEADER} is not in the source tree: the case checks nothing")
endif()
file(MAKE_DIRECTORY ${WORK})
string(MAKE_C_IDENTIFIER "${HEADER}" stem)
set(source ${WORK}/${stem}.cpp)
file(WRITE ${source} "#include \"${HEADER}\"\n")
execute_process(
  COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${LAYER_VIEW} ${source}
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(EXPECT STREQUAL "allowed" AND NOT result EQUAL 0)
  message(FATAL_ERROR "${HEADER} should be reachable from ${LAYER_VIEW}:\n${errors}")
endif()
if(EXPECT STREQUAL "forbidden")
  if(result EQUAL 0)
    message(FATAL_ERROR "${HEADER} is reachable from ${LAYER_VIEW}, across a forbidden edge")
  endif()
  if(NOT errors MATCHES "No such file|file not found")
    message(FATAL_ERROR "${HEADER} failed for another reason than not being found:\n${errors}")
  endif()
endif()
