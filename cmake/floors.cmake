# The floors' libraries, from VPX_LAYERS (lowest first) and VPX_LAYER_<floor> (a floor of several
# folders): each floor is a library of its folders' sources under src/, linked on the floors below
# it alone. A folder that does not exist (yet) holds nothing.
#
# Sets VPX_LAYER_SPEC, the floors as the layer checks read them ("name", or "name=folder,folder"
# for a floor of several folders), and VPX_TOP_LAYER, the roof.

function(vpx_floor_library floor)
  set(_folders ${floor})
  if(DEFINED VPX_LAYER_${floor})
    set(_folders ${VPX_LAYER_${floor}})
  endif()
  set(_files "")
  foreach(folder IN LISTS _folders)
    file(GLOB _found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
    list(APPEND _files ${_found})
  endforeach()
  add_library(vpx_${floor} STATIC ${_files})
  target_include_directories(vpx_${floor} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(vpx_${floor} PRIVATE ${VPX_WARNINGS})
endfunction()

set(VPX_LAYER_SPEC "")
set(_below "")
foreach(floor IN LISTS VPX_LAYERS)
  vpx_floor_library(${floor})
  target_link_libraries(vpx_${floor} PUBLIC ${_below} Qt6::Core Qt6::Gui Qt6::Widgets)
  list(PREPEND _below vpx_${floor})
  if(DEFINED VPX_LAYER_${floor})
    list(JOIN VPX_LAYER_${floor} "," _folders)
    list(APPEND VPX_LAYER_SPEC "${floor}=${_folders}")
  else()
    list(APPEND VPX_LAYER_SPEC ${floor})
  endif()
endforeach()
list(GET VPX_LAYERS -1 VPX_TOP_LAYER)

# A library of the program's own, built beside it and loaded by the platform floor when first
# needed, so that only a run that needs them maps the libraries it links (LINK). A CTest holds
# that a start of the program maps no library whose name starts with UNMAPPED; the session bus
# library is no test of it: the Gui library needs it, so every start maps it.
function(vpx_program_module name)
  cmake_parse_arguments(M "" "TESTNAME;UNMAPPED" "SOURCES;LINK" ${ARGN})
  add_library(${name} MODULE ${M_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${M_LINK})
  target_compile_options(${name} PRIVATE ${VPX_WARNINGS})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # Whatever links the platform floor finds the module built beside it.
  add_dependencies(vpx_platform ${name})
  set_property(GLOBAL APPEND PROPERTY VPX_PROGRAM_MODULES ${name})
  add_test(NAME vorpalix.LoadsNo${M_TESTNAME}LibraryAtStart.${M_UNMAPPED}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vorpalix> -DLIBRARY=${M_UNMAPPED} -DMAPPED=libQt6Gui
            -DWORKDIR=${CMAKE_BINARY_DIR}/startup-maps-${name}
            -P ${CMAKE_SOURCE_DIR}/tests/app/not-mapped-at-start.cmake)
endfunction()
