# Fails when a file of a layer includes a header of a layer above it.
#   cmake -DSOURCE_DIR=<dir holding src/> -DLAYERS="platform;text;model;..." -P layers.cmake
# LAYERS is the build's order, lowest first; every folder of src/ not in it lies above them all.
# A file of layer N may include its own layer and the ones before it, nothing else. A layer of
# several folders is written name=folder,folder (pages=print,puzzles); a plain name is one folder.
#
# Every #include is read, quoted or angled, and resolved as the compiler finds it: a quoted name
# against the including file's folder first, then against src/ (which is on the include path);
# an angled one against src/. "..", "." and doubled slashes are folded away before the folder of
# src/ it lands in is taken, so "../dialogs/x.h" and "model/../dialogs/x.h" are seen for what
# they reach. A name that resolves to no existing file is judged by every place it could reach.
# Names that land outside the folders of src/ (Qt's and the system's headers, as
# <qt6keychain/keychain.h>) are not the layers' business.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR OR NOT LAYERS)
  message(FATAL_ERROR "layers.cmake: SOURCE_DIR and LAYERS are required")
endif()

get_filename_component(_srcroot "${SOURCE_DIR}/src" ABSOLUTE)
cmake_path(NORMAL_PATH _srcroot)

# The folder of src/ that `path` lies in (empty when it lies outside src/, directly in it or in
# no folder src/ has).
function(_layer_of path out)
  cmake_path(NORMAL_PATH path OUTPUT_VARIABLE _n)
  file(RELATIVE_PATH _rel "${_srcroot}" "${_n}")
  if(_rel MATCHES "^\\.\\./" OR _rel STREQUAL ".." OR NOT _rel MATCHES "/")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "/.*$" "" _top "${_rel}")
  if(NOT IS_DIRECTORY "${_srcroot}/${_top}")
    set(_top "")
  endif()
  set(${out} "${_top}" PARENT_SCOPE)
endfunction()

set(_allowed "")
set(_faults "")
set(_files 0)
include(${CMAKE_CURRENT_LIST_DIR}/layerspec.cmake)
foreach(entry IN LISTS LAYERS)
  vpx_read_floor("${entry}" _floor)
  set(layer "${_floor_name}")
  set(_folders "${_floor_folders}")
  list(APPEND _allowed ${_folders})
  set(_files_here "")
  foreach(folder IN LISTS _folders)
    file(GLOB_RECURSE _in_folder ${_srcroot}/${folder}/*.h ${_srcroot}/${folder}/*.cpp
         ${_srcroot}/${folder}/*.inc)
    list(APPEND _files_here ${_in_folder})
  endforeach()
  foreach(f IN LISTS _files_here)
    math(EXPR _files "${_files} + 1")
    get_filename_component(_dir "${f}" DIRECTORY)
    file(STRINGS ${f} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS _lines)
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
        continue()
      endif()
      set(_form "${CMAKE_MATCH_1}")
      set(_name "${CMAKE_MATCH_2}")
      set(_places "")
      if(_form STREQUAL "\"")
        list(APPEND _places "${_dir}/${_name}")
      endif()
      list(APPEND _places "${_srcroot}/${_name}")
      # The place the compiler takes, when one exists; otherwise every place it could be.
      set(_judged "")
      foreach(p IN LISTS _places)
        if(EXISTS "${p}" AND NOT IS_DIRECTORY "${p}")
          set(_judged "${p}")
          break()
        endif()
      endforeach()
      if(NOT _judged)
        set(_judged "${_places}")
      endif()
      foreach(p IN LISTS _judged)
        _layer_of("${p}" _mod)
        if(_mod AND NOT _mod IN_LIST _allowed)
          file(RELATIVE_PATH _rel ${SOURCE_DIR} ${f})
          string(STRIP "${line}" _shown)
          list(JOIN _allowed ", " _may)
          list(APPEND _faults "${_rel}: ${_shown} reaches ${_mod}/ (${layer} may include only ${_may})")
          break()
        endif()
      endforeach()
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
