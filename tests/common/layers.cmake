# Fails when a file of a ground layer includes a header of a layer above it.
#   cmake -DSOURCE_DIR=<dir holding src/> -DLAYERS="platform;text;model" -P layers.cmake
# LAYERS is the build's order, lowest first; every folder of src/ not in it lies above them all.
# A file of layer N may include its own layer and the ones before it, nothing else.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR OR NOT LAYERS)
  message(FATAL_ERROR "layers.cmake: SOURCE_DIR and LAYERS are required")
endif()

set(_allowed "")
set(_faults "")
set(_files 0)
foreach(layer IN LISTS LAYERS)
  list(APPEND _allowed ${layer})
  file(GLOB_RECURSE _files_here ${SOURCE_DIR}/src/${layer}/*.h ${SOURCE_DIR}/src/${layer}/*.cpp
       ${SOURCE_DIR}/src/${layer}/*.inc)
  foreach(f IN LISTS _files_here)
    math(EXPR _files "${_files} + 1")
    file(STRINGS ${f} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
    foreach(line IN LISTS _lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/.*$" "\\1" _mod "${line}")
      if(NOT _mod IN_LIST _allowed)
        file(RELATIVE_PATH _rel ${SOURCE_DIR} ${f})
        string(STRIP "${line}" _shown)
        list(JOIN _allowed ", " _may)
        list(APPEND _faults "${_rel}: ${_shown} (${layer} may include only ${_may})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(_files EQUAL 0)
  message(FATAL_ERROR "layers.cmake: no file of the layers ${LAYERS} under ${SOURCE_DIR}/src")
endif()
if(_faults)
  list(JOIN _faults "\n  " _text)
  message(FATAL_ERROR "A lower layer includes a higher one:\n  ${_text}")
endif()
message(STATUS "layers: ${_files} files of ${LAYERS} include nothing above them")
