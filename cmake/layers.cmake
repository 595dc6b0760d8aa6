# The core's layers. Each folder is a library whose sources see only the
# folders below it: the include path of a layer is a folder of links to those
# folders and nothing else, so an include across a forbidden edge does not
# compile. The allowed edges:
#
#   session    -> output, run, diagram, simulation, canvas, common
#   output     -> run, diagram, simulation, canvas, common
#   run        -> diagram, simulation, canvas, common
#   diagram    -> simulation, canvas, common
#   simulation -> canvas, common
#   canvas     -> common
#   common     -> (nothing)
#
# Above the core, app/, tests/, bench/ and cli/ may include anything.

set(SPIELFELD_LAYER_ROOT ${CMAKE_BINARY_DIR}/layers)

# spielfeld_layer(NAME <folder> SEES <folders below it> DEPENDS <libraries>)
function(spielfeld_layer)
  cmake_parse_arguments(LAYER "" "NAME" "SEES;DEPENDS" ${ARGN})
  set(view ${SPIELFELD_LAYER_ROOT}/${LAYER_NAME})
  file(MAKE_DIRECTORY ${view})
  foreach(folder ${LAYER_NAME} ${LAYER_SEES})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  set(target spielfeld_${LAYER_NAME})
  add_library(${target} STATIC)
  target_include_directories(${target} PUBLIC ${view})
  target_link_libraries(${target} PUBLIC ${LAYER_DEPENDS})
  spielfeld_warnings(${target})
  add_subdirectory(${LAYER_NAME})
endfunction()
