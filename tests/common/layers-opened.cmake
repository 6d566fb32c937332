# Fails when the compiler, building an object of a floor, opened a header of a floor above it.
#   cmake -DSOURCE_DIR=<dir holding src/> -DBUILD_DIR=<Ninja build> -DNINJA=<ninja>
#         -DLAYERS="platform;text;...;pages=print,puzzles" -DLIBRARIES="platform=<lib>;..."
#         -P layers-opened.cmake
# LAYERS is the build's order, lowest first, written as for layers.cmake; LIBRARIES names each
# floor's library. The objects of a floor are the library's inputs in the build graph
# (`ninja -t query`), and what each one opened is what the compiler reported for it in its
# depfile, kept in Ninja's deps log (`ninja -t deps`). So whatever form an include took (a
# macro, a line splice, a digraph, a header of any name, a symbolic link) the header it reached
# is judged, by where it really lies:
#   - in src/<folder>/ of the object's floor or a floor below: allowed;
#   - in src/<folder>/ of a floor above: refused;
#   - directly in src/, in a folder of src/ that is no floor's, or elsewhere in the source tree
#     (tests/, bench/): refused, since no floor owns it;
#   - in the build tree: the generated files of a library of a floor (<target>_autogen/ and a
#     unity build's CMakeFiles/<target>.dir/Unity/, for
#     each library LIBRARIES names: the floor's own and the modules it loads) count as that
#     floor's, another target's generated headers as no floor's; other generated files (a
#     precompiled header's list of Qt's headers) are allowed;
#   - anywhere else (Qt's and the system's headers): not the floors' business.
# An object compiled with a precompiled header opened what that header holds as well: the
# compiler lists those headers among the object's (GCC's -fpch-deps) and they are judged as the
# object's own. An object whose record does not name its precompiled header at all is refused:
# what the header holds would go unseen.
# A few headers of a low floor belong to the floors from a higher one up: the platform's widgets
# and the helpers that lay out a window's controls are the windows' own, so a document, a page
# or the model that opened one would fill a window's controls itself instead of handing it data.
# WINDOWS_ONLY lists them as "floor=header,header" (paths in the source tree): the floor that
# holds them and the floors from the one named up may open them, the floors between may not.
# Qt's widgets are the platform's, which wraps them, and the windows' and above: the floors
# between open none of Qt's QtWidgets/ headers, but for those WIDGET_HEADERS names for a floor
# ("floor=header,header", the names in QtWidgets/): the documents open QWidget, the class a
# dialog is parented on, and the headers of Qt's widgets module qwidget.h itself brings in
# (qtwidgetsglobal.h, qtwidgetsexports.h, qtwidgets-config.h, qsizepolicy.h), and nothing else,
# so that a document reaching for a window's control by its class (findChild<QListWidget*>,
# QApplication::topLevelWidgets()) fails at its floor. WIDGETS_OWN names the floor that wraps
# them and the lowest floor above it with widgets of its own, "platform|windows".
# It reads the build as it stands: run it after the build (CTest does, after scripts/test builds).
cmake_minimum_required(VERSION 3.25)
foreach(v SOURCE_DIR BUILD_DIR NINJA LAYERS LIBRARIES)
  if(NOT ${v})
    message(FATAL_ERROR "layers-opened.cmake: ${v} is required")
  endif()
endforeach()

file(REAL_PATH "${SOURCE_DIR}" _srctree)
file(REAL_PATH "${BUILD_DIR}" _buildtree)
set(_srcroot "${_srctree}/src")

# The floors in order: _name_<i>, and the floor index of each folder (_folder_<name>).
set(_count 0)
set(_names "")
include(${CMAKE_CURRENT_LIST_DIR}/layerspec.cmake)
if(NOT DEFINED WINDOWS_ONLY)
  set(WINDOWS_ONLY "windows=src/platform/controls.h,src/platform/windowcontrols.h,src/platform/resizer.h,src/platform/colourpicker.h")
endif()
if(NOT DEFINED WIDGET_HEADERS)
  set(WIDGET_HEADERS "documents=QWidget,qwidget.h,qtwidgetsglobal.h,qtwidgetsexports.h,qtwidgets-config.h,qsizepolicy.h")
endif()
if(NOT DEFINED WIDGETS_OWN)
  set(WIDGETS_OWN "platform|windows")
endif()
foreach(entry IN LISTS LAYERS)
  vpx_read_floor("${entry}" _floor)
  set(_layer "${_floor_name}")
  set(_folders "${_floor_folders}")
  set(_name_${_count} "${_layer}")
  set(_index_${_layer} ${_count})
  list(APPEND _names "${_layer}")
  foreach(folder IN LISTS _folders)
    set(_folder_${folder} ${_count})
  endforeach()
  math(EXPR _count "${_count} + 1")
endforeach()

# The floor from which each header of WINDOWS_ONLY may be opened: _from_<path in the tree>.
foreach(entry IN LISTS WINDOWS_ONLY)
  vpx_read_floor("${entry}" _only)
  if(NOT DEFINED _index_${_only_name})
    message(FATAL_ERROR "layers-opened.cmake: WINDOWS_ONLY names ${_only_name}, which is no floor of ${LAYERS}")
  endif()
  foreach(header IN LISTS _only_folders)
    set("_from_${header}" ${_index_${_only_name}})
  endforeach()
endforeach()

# The floors that open Qt's widgets freely (_widgets_owner, and _widgets_from and above), and
# the QtWidgets/ headers each floor between may open (_widgets_of_<floor index>).
string(REPLACE "|" ";" _own "${WIDGETS_OWN}")
list(GET _own 0 _owner_name)
list(GET _own 1 _from_name)
foreach(n _owner_name _from_name)
  if(NOT DEFINED _index_${${n}})
    message(FATAL_ERROR "layers-opened.cmake: WIDGETS_OWN names ${${n}}, which is no floor of ${LAYERS}")
  endif()
endforeach()
set(_widgets_owner ${_index_${_owner_name}})
set(_widgets_from ${_index_${_from_name}})
foreach(entry IN LISTS WIDGET_HEADERS)
  vpx_read_floor("${entry}" _some)
  if(NOT DEFINED _index_${_some_name})
    message(FATAL_ERROR "layers-opened.cmake: WIDGET_HEADERS names ${_some_name}, which is no floor of ${LAYERS}")
  endif()
  set(_widgets_of_${_index_${_some_name}} "${_some_folders}")
endforeach()

# The objects of every floor's library.
set(_objects "")
foreach(entry IN LISTS LIBRARIES)
  if(NOT entry MATCHES "^([^=]+)=(.+)$")
    message(FATAL_ERROR "layers-opened.cmake: LIBRARIES entry '${entry}' is not floor=library")
  endif()
  set(_layer "${CMAKE_MATCH_1}")
  set(_libfile "${CMAKE_MATCH_2}")
  if(NOT DEFINED _index_${_layer})
    message(FATAL_ERROR "layers-opened.cmake: the library of ${_layer}, which is no floor of ${LAYERS}")
  endif()
  # The library's target, from its file's name (libvpx_platform.a, libvpx_keychain.so): its
  # generated files are the floor's.
  get_filename_component(_target "${_libfile}" NAME_WE)
  string(REGEX REPLACE "^lib" "" _target "${_target}")
  set(_floor_of_target_${_target} ${_index_${_layer}})
  file(RELATIVE_PATH _lib "${BUILD_DIR}" "${_libfile}")
  execute_process(COMMAND ${NINJA} -C ${BUILD_DIR} -t query ${_lib}
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _query ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "layers-opened.cmake: ninja knows no ${_lib} in ${BUILD_DIR}: ${_query}${_err}")
  endif()
  # The explicit inputs of the archive, up to its outputs.
  string(REGEX REPLACE "\n  outputs:.*$" "" _query "${_query}")
  string(REGEX MATCHALL "\n    [^ |\n][^\n]*\\.o" _found "${_query}")
  if(NOT _found)
    message(FATAL_ERROR "layers-opened.cmake: ${_lib}, the library of ${_layer}, has no object")
  endif()
  foreach(o IN LISTS _found)
    string(STRIP "${o}" o)
    set(_floor_of_object_${o} ${_index_${_layer}})
    list(APPEND _objects "${o}")
  endforeach()
endforeach()
list(LENGTH _objects _nobjects)

# The precompiled header each object was compiled with, if any: an implicit input of the object
# in the build graph (<header>.gch of GCC, <header>.pch of clang).
execute_process(COMMAND ${NINJA} -C ${BUILD_DIR} -t query ${_objects}
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _query ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "layers-opened.cmake: ninja -t query of the objects failed: ${_query}${_err}")
endif()
string(REPLACE ";" "\\;" _query "${_query}")
string(REPLACE "\n" ";" _query "${_query}")
set(_object "")
foreach(line IN LISTS _query)
  if(line MATCHES "^([^ ].*):$")
    set(_object "${CMAKE_MATCH_1}")
  elseif(_object AND line MATCHES "^    \\| (.+)\\.(gch|pch)$")
    set(_pch "${CMAKE_MATCH_1}")
    if(NOT IS_ABSOLUTE "${_pch}")
      set(_pch "${BUILD_DIR}/${_pch}")
    endif()
    file(REAL_PATH "${_pch}" _pch)
    set("_pch_of_object_${_object}" "${_pch}")
  endif()
endforeach()

set(_depsfile "${BUILD_DIR}/layers-opened.deps")
execute_process(COMMAND ${NINJA} -C ${BUILD_DIR} -t deps ${_objects}
  RESULT_VARIABLE _rc OUTPUT_FILE ${_depsfile} ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "layers-opened.cmake: ninja -t deps failed: ${_err}")
endif()
file(STRINGS ${_depsfile} _lines)
file(REMOVE ${_depsfile})

# Where each header that was opened lies, worked out once per header: _at_<path> is a floor
# index, "-" for a file that is no floor's business, or "!<why>" for one of no floor;
# _shown_<path> how the message names it.
set(_headers "${_lines}")
list(FILTER _headers INCLUDE REGEX "^    ")
list(TRANSFORM _headers STRIP)
list(REMOVE_DUPLICATES _headers)
foreach(h IN LISTS _headers)
  if(IS_ABSOLUTE "${h}")
    set(_abs "${h}")
  else()
    set(_abs "${BUILD_DIR}/${h}")
  endif()
  file(REAL_PATH "${_abs}" _real)
  set(_at "-")
  set(_shown "${_real}")
  cmake_path(IS_PREFIX _buildtree "${_real}" NORMALIZE _in_build)
  cmake_path(IS_PREFIX _srctree "${_real}" NORMALIZE _in_source)
  if(_in_build)
    file(RELATIVE_PATH _rel "${_buildtree}" "${_real}")
    set(_shown "<build>/${_rel}")
    # (A match's groups are read after the match, never in the same condition.)
    # A unity build's source (CMakeFiles/<target>.dir/Unity/) is generated for its target as
    # the Qt code is: it only includes the target's own sources, each judged where it lies.
    set(_target "")
    if(_rel MATCHES "^([^/]+)_autogen/")
      set(_target "${CMAKE_MATCH_1}")
    elseif(_rel MATCHES "^CMakeFiles/([^/]+)\\.dir/Unity/")
      set(_target "${CMAKE_MATCH_1}")
    endif()
    if(_target)
      set(_at "!generated for ${_target}, of no floor")
      if(DEFINED _floor_of_target_${_target})
        set(_at ${_floor_of_target_${_target}})
      elseif(_target MATCHES "^vpx_(.+)$")
        if(DEFINED _index_${CMAKE_MATCH_1})
          set(_at ${_index_${CMAKE_MATCH_1}})
        endif()
      endif()
    endif()
  elseif(_in_source)
    file(RELATIVE_PATH _rel "${_srctree}" "${_real}")
    set(_shown "${_rel}")
    if(_rel MATCHES "^src/([^/]+)/")
      set(_at "!${CMAKE_MATCH_1}/ is no floor's folder")
      if(DEFINED _folder_${CMAKE_MATCH_1})
        set(_at ${_folder_${CMAKE_MATCH_1}})
      endif()
    elseif(_rel MATCHES "^src/[^/]+$")
      set(_at "!directly in src/, of no floor")
    else()
      set(_at "!outside src/, of no floor")
    endif()
  endif()
  # A header that is a link is named with what it links to.
  cmake_path(NORMAL_PATH _abs OUTPUT_VARIABLE _lexical)
  cmake_path(GET _lexical PARENT_PATH _dir)
  cmake_path(GET _lexical FILENAME _name)
  file(REAL_PATH "${_dir}" _dir)
  if(NOT "${_dir}/${_name}" STREQUAL _real AND NOT _at STREQUAL "-")
    file(RELATIVE_PATH _opened "${_srctree}" "${_dir}/${_name}")
    set(_shown "${_opened} -> ${_shown}")
  endif()
  # A header of Qt's widgets module, wherever Qt is installed.
  set(_widget "")
  if(_at STREQUAL "-")
    if(_abs MATCHES "/QtWidgets/([^/]+)$")
      set(_widget "${CMAKE_MATCH_1}")
    elseif(_real MATCHES "/QtWidgets/([^/]+)$")
      set(_widget "${CMAKE_MATCH_1}")
    endif()
  endif()
  if(_widget)
    set("_widget_${h}" "${_widget}")
    set(_shown "QtWidgets/${_widget}")
  endif()
  set("_at_${h}" "${_at}")
  set("_shown_${h}" "${_shown}")
  if(_in_source AND DEFINED "_from_${_rel}")
    set("_from_${h}" ${_from_${_rel}})
  endif()
  set("_real_${h}" "${_real}")
endforeach()

# One fault per object and floor reached (or kind of place of no floor): the first header of it
# that was opened, and how many more of the same followed.
set(_faults "")
set(_object "")
function(_flush)
  if(_pch_missing)
    set(_pch "${_pch_missing}")
    cmake_path(IS_PREFIX _buildtree "${_pch}" NORMALIZE _in_build)
    if(_in_build)
      file(RELATIVE_PATH _pch "${_buildtree}" "${_pch}")
      set(_pch "<build>/${_pch}")
    endif()
    list(APPEND _faults "${_file} (${_name_${_floor}}) was compiled with the precompiled header ${_pch}, which the compiler's record of it does not name: what that header holds goes unchecked (GCC reports it with -fpch-deps)")
  endif()
  foreach(key IN LISTS _keys)
    set(_more ${_more_${key}})
    set(_line "${_line_${key}}")
    if(_more GREATER 0)
      string(APPEND _line " and ${_more} more of it")
    endif()
    list(APPEND _faults "${_line}")
  endforeach()
  set(_faults "${_faults}" PARENT_SCOPE)
endfunction()
set(_keys "")
set(_seen 0)
foreach(line IN LISTS _lines)
  if(line MATCHES "^    (.+)$")
    if(_skip)
      continue()
    endif()
    set(h "${CMAKE_MATCH_1}")
    if(_pch_missing AND "${_real_${h}}" STREQUAL _pch_missing)
      set(_pch_missing "")
    endif()
    if(NOT _file)
      # The compiler names the source it compiled first. It lies in the object's floor (or is
      # that floor's generated code): if it is not found there, the paths were not read right
      # and the check would see nothing.
      set(_file "${_shown_${h}}")
      if(NOT "${_at_${h}}" STREQUAL "${_floor}")
        list(APPEND _faults "${_object} (${_name_${_floor}}) was compiled from ${_file}, which this check does not place in its floor")
      endif()
      continue()
    endif()
    # In a unity build the object's sources follow its generated source, each before what it
    # opened first: a fault is named by the source that opened it.
    if(h MATCHES "\\.(cpp|cc|cxx)$" AND NOT "${_at_${h}}" STREQUAL "-")
      set(_file "${_shown_${h}}")
    endif()
    set(_at "${_at_${h}}")
    if(DEFINED "_widget_${h}")
      if(_floor EQUAL _widgets_owner OR NOT _floor LESS _widgets_from)
        continue()
      endif()
      if("${_widget_${h}}" IN_LIST _widgets_of_${_floor})
        continue()
      endif()
      if(DEFINED _widgets_of_${_floor})
        list(GET _widgets_of_${_floor} 0 _class)
        set(_where "a widget of Qt's beyond ${_class}, which ${_name_${_floor}} opens to parent a dialog")
      else()
        set(_where "a widget of Qt's, for ${_name_${_widgets_owner}} and for ${_name_${_widgets_from}} and above only")
      endif()
      set(_at "qtwidgets")
    elseif(_at STREQUAL "-")
      continue()
    elseif(_at MATCHES "^!(.*)$")
      set(_where "${CMAKE_MATCH_1}")
    elseif(_at GREATER _floor)
      set(_where "${_name_${_at}}, above it")
    elseif(DEFINED "_from_${h}" AND _floor GREATER _at AND _floor LESS "${_from_${h}}")
      set(_where "${_name_${_at}}, for ${_name_${_from_${h}}} and above only")
      set(_at "only${_from_${h}}")
    else()
      continue()
    endif()
    set(_shown "${_shown_${h}}")
    string(MAKE_C_IDENTIFIER "k${_at}" _key)
    if(_key IN_LIST _keys)
      math(EXPR _more_${_key} "${_more_${_key}} + 1")
    else()
      list(APPEND _keys ${_key})
      set(_more_${_key} 0)
      set(_line_${_key} "${_file} (${_name_${_floor}}) opened ${_shown} (${_where})")
    endif()
  elseif(line MATCHES "^([^ ].*): (.*)$")
    _flush()
    foreach(key IN LISTS _keys)
      unset(_more_${key})
      unset(_line_${key})
    endforeach()
    set(_keys "")
    set(_object "${CMAKE_MATCH_1}")
    set(_record "${CMAKE_MATCH_2}")
    set(_floor ${_floor_of_object_${_object}})
    set(_file "")
    set(_skip FALSE)
    set(_pch_missing "${_pch_of_object_${_object}}")
    math(EXPR _seen "${_seen} + 1")
    if(NOT _record MATCHES "\\(VALID\\)$")
      list(APPEND _faults "${_object} (${_name_${_floor}}): no up-to-date record of what the compiler opened (${_record}): build first")
      set(_skip TRUE)
    endif()
  endif()
endforeach()
_flush()

if(NOT _seen EQUAL _nobjects)
  list(APPEND _faults "ninja reported on ${_seen} of the floors' ${_nobjects} objects")
endif()
if(_faults)
  list(JOIN _faults "\n  " _text)
  message(FATAL_ERROR "A floor's object opened a header above it:\n  ${_text}")
endif()
list(JOIN _names ", " _shown_names)
message(STATUS "layers: the ${_nobjects} objects of ${_shown_names} opened nothing above their floor")
