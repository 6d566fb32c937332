# Runs layers.cmake on the planted tree (tests/data/layers/planted) and checks that it refuses
# every planted upward include, whatever its form, and nothing else.
#   cmake -DCHECK=<layers.cmake> -DSOURCE_DIR=<planted tree> -DLAYERS="..." -P layers-planted.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} "-DLAYERS=${LAYERS}" -P ${CHECK}
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
string(APPEND _out "${_err}")
message(STATUS "${_out}")
if(_rc EQUAL 0)
  message(FATAL_ERROR "the planted upward includes passed the check")
endif()
set(_expected
  "src/platform/up.h: #include \"text/app.h\" reaches text/"
  "src/model/dotted.cpp: #include \"model/../dialogs/x.h\" reaches dialogs/"
  "src/model/angled.h: #  include  <dialogs/printwnd.h> reaches dialogs/"
  "src/model/relative.cpp: #include \"../dialogs/printwnd.h\" reaches dialogs/"
  "src/model/upward.cpp: #include \"wordlists/letters.h\" reaches wordlists/"
  "src/puzzles/up.cpp: #include \"../mainwindow/mainwindow1.h\" reaches mainwindow/"
  "src/files/up.cpp: #include \"../dialogs/printwnd.h\" reaches dialogs/"
  "src/wordlists/up.cpp: #include \"mainwindow/mainwindow1.h\" reaches mainwindow/"
  "src/dialogs/up.cpp: #include <mainwindow/mainwindow1.h> reaches mainwindow/")
foreach(e IN LISTS _expected)
  string(FIND "${_out}" "${e}" _at)
  if(_at LESS 0)
    message(FATAL_ERROR "not refused: ${e}")
  endif()
endforeach()
# Allowed includes (a layer below, the file's own folder, another folder of the same layer, Qt
# and the standard library; the roof including every floor) pass.
foreach(ok "ok.cpp" "ok.h" "above.h" "#include \"model/globals.h\"" "#include \"platform/array.h\""
           "#include \"print/ok.h\"")
  string(FIND "${_out}" "${ok}" _at)
  if(_at GREATER_EQUAL 0)
    message(FATAL_ERROR "refused an allowed include: ${ok}")
  endif()
endforeach()
message(STATUS "every planted upward include was refused")
