# Builds the project of planted floors (tests/data/layers/compiled) with Ninja, runs
# layers-opened.cmake on what its compiler opened and its objects call, and checks that every
# planted upward header and every control reached by name below the windows is refused, naming
# the file and the floors, and that nothing else is.
#   cmake -DCHECK=<layers-opened.cmake> -DPLANTED=<planted project> -DWORK_DIR=<build dir>
#         -DNINJA=<ninja> -DCXX=<compiler> [-DNM=<nm>] -P layers-opened-planted.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${PLANTED} -B ${WORK_DIR} -G Ninja
                        -DCMAKE_MAKE_PROGRAM=${NINJA} -DCMAKE_CXX_COMPILER=${CXX}
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "the planted floors do not configure:\n${_out}${_err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "the planted floors do not build:\n${_out}${_err}")
endif()

set(_libraries "")
foreach(floor platform model pages documents windows mainwindow)
  list(APPEND _libraries "${floor}=${WORK_DIR}/libvpx_${floor}.a")
endforeach()
# A module the platform loads, and two libraries compiled with a precompiled header.
list(APPEND _libraries "platform=${WORK_DIR}/libvpx_planted_module.so" "pages=${WORK_DIR}/libvpx_pages_pch.a"
  "windows=${WORK_DIR}/libvpx_web_pch.a")
if(NOT NM)
  find_program(NM nm REQUIRED)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PLANTED} -DBUILD_DIR=${WORK_DIR} -DNINJA=${NINJA} -DNM=${NM}
    "-DLAYERS=platform;model;pages=print,puzzles;documents=files,wordlists;windows=dialogs,web;mainwindow"
    "-DLIBRARIES=${_libraries}" -P ${CHECK}
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
string(APPEND _out "${_err}")
message(STATUS "${_out}")
if(_rc EQUAL 0)
  message(FATAL_ERROR "the planted upward headers passed the check")
endif()

# Each form of include, the floor it leaves and the one it reaches.
set(_expected
  # angled
  "src/platform/angled.cpp (platform) opened src/model/state.h (model, above it)"
  # quoted, against src/
  "src/model/quoted.cpp (model) opened src/print/page.h (pages, above it)"
  # a header directly in src/, in a folder of no floor, outside src/
  "src/model/top.cpp (model) opened src/config.h (directly in src/, of no floor)"
  "src/model/tool.cpp (model) opened src/tools/shared.h (tools/ is no floor's folder)"
  "src/model/outside.cpp (model) opened outside/helper.h (outside src/, of no floor)"
  # a symbolic link in the floor's own folder
  "src/model/link.cpp (model) opened src/model/linked.h -> src/mainwindow/window.h (mainwindow, above it) and 1 more of it"
  # a .hpp of the floor's own, which includes upward
  "src/print/sheet.cpp (pages) opened src/files/puzzlefile.h (documents, above it)"
  # climbing out of the file's folder, reaching two floors
  "src/puzzles/climb.cpp (pages) opened src/web/page.h (windows, above it) and 1 more of it"
  "src/puzzles/climb.cpp (pages) opened src/files/puzzlefile.h (documents, above it)"
  # a macro
  "src/files/macro.cpp (documents) opened src/dialogs/printwnd.h (windows, above it)"
  # a line splice
  "src/wordlists/splice.cpp (documents) opened src/mainwindow/window.h (mainwindow, above it) and 1 more of it"
  # climbing back out of a folder of the floor
  "src/wordlists/dotted.cpp (documents) opened src/web/page.h (windows, above it) and 1 more of it"
  # a digraph
  "src/dialogs/digraph.cpp (windows) opened src/mainwindow/window.h (mainwindow, above it) and 1 more of it"
  # a module the platform loads, through a macro
  "src/platform/module/loaded.cpp (platform) opened src/model/state.h (model, above it)"
  # a precompiled header holding a header of a floor above
  "src/print/pch/precompiled.cpp (pages) opened src/files/puzzlefile.h (documents, above it)"
  # a widget of the platform, below the windows that own it
  "src/files/widgets.cpp (documents) opened src/platform/controls.h (platform, for windows and above only)"
  # Qt's widgets below the windows: any of them on the model and the pages, and on the
  # documents any beyond the QWidget a dialog is parented on
  "src/model/widget.cpp (model) opened QtWidgets/QLabel (a widget of Qt's, for platform and for windows and above only) and"
  "src/puzzles/toplevel.cpp (pages) opened QtWidgets/QApplication (a widget of Qt's, for platform and for windows and above only) and"
  "src/wordlists/findchild.cpp (documents) opened QtWidgets/QListWidget (a widget of Qt's beyond QWidget, which documents opens to parent a dialog) and")
# A window's control reached by name below the windows, whatever the source includes: QtCore's
# findChild, findChildren and invokeMethod, the application's lists of widgets (one declared by
# hand, with no widget header), a name pasted by a macro. The windows and the platform may.
set(_by_name
  "src/wordlists/byname.cpp (documents) calls findChild"
  "src/wordlists/byname.cpp (documents) calls invokeMethod"
  "src/wordlists/findchild.cpp (documents) calls findChild"
  "src/files/children.cpp (documents) calls findChildren"
  "src/files/declared.cpp (documents) calls QApplication::allWidgets"
  "src/model/pasted.cpp (model) calls findChild"
  "src/puzzles/toplevel.cpp (pages) calls QApplication::topLevelWidgets")
list(TRANSFORM _by_name APPEND " (a window's control reached by name, for windows and above only)")
# A precompiled header that the compiler's record does not show is refused: what it holds is
# not seen.
set(_unreported "src/web/pch/unreported.cpp (windows) was compiled with the precompiled header <build>/CMakeFiles/vpx_web_pch.dir/cmake_pch.hxx, which the compiler's record of it does not name")
string(FIND "${_out}" "  ${_unreported}" _at)
if(_at LESS 0)
  message(FATAL_ERROR "not refused as expected: ${_unreported}")
endif()
# Each line expected once, and no other line of what refused `verb` names: the allowed includes
# and calls (the floor's own folders, the floors below, the standard library; the roof opening
# every floor; the windows' and the platform's calls by name) pass.
function(expect_refused verb)
  foreach(e IN LISTS ARGN)
    # A line of Qt's headers counts the module's headers that followed, which differ by version.
    if(e MATCHES " and$")
      string(FIND "${_out}" "  ${e} " _at)
    else()
      string(FIND "${_out}" "  ${e}\n" _at)
    endif()
    if(_at LESS 0)
      message(FATAL_ERROR "not refused as expected: ${e}")
    endif()
  endforeach()
  string(REGEX MATCHALL "\n +[^ \n]+ \\([a-z]+\\) ${verb} [^\n]*" _refused "${_out}")
  list(LENGTH _refused _n)
  list(LENGTH ARGN _want)
  if(NOT _n EQUAL _want)
    message(FATAL_ERROR "refused ${_n} lines that say '${verb}', ${_want} were planted")
  endif()
endfunction()
expect_refused(opened ${_expected})
expect_refused(calls ${_by_name})
message(STATUS "every planted upward header and every control reached by name was refused")
