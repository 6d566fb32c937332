# Fails when a start of PROGRAM maps a shared library whose file name starts with LIBRARY.
# The program starts as a user starts it (offscreen, with a home folder of its own) and ends
# itself once its window is painted and it has been idle for a second (VPX_QUIT_WHEN_IDLE);
# meanwhile the system loader logs every library it maps, those the program names, those they
# name in turn, and those loaded later (plugins, modules). MAPPED names a library every start
# maps, so that a log that saw nothing cannot pass.
#   cmake -DPROGRAM=<file> -DLIBRARY=<name> -DMAPPED=<name> -DWORKDIR=<folder> -P not-mapped-at-start.cmake
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR}/home ${WORKDIR}/log)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env HOME=${WORKDIR}/home XDG_CONFIG_HOME=${WORKDIR}/home/.config
          XDG_DATA_HOME=${WORKDIR}/home/.local/share XDG_CACHE_HOME=${WORKDIR}/home/.cache
          QT_QPA_PLATFORM=offscreen VPX_QUIT_WHEN_IDLE=1 LD_DEBUG=files LD_DEBUG_OUTPUT=${WORKDIR}/log/ld
          ${PROGRAM}
  RESULT_VARIABLE rc TIMEOUT 120 OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} did not start and end by itself (${rc}): ${errors}")
endif()
file(GLOB logs ${WORKDIR}/log/ld.*)
set(mapped "")
foreach(log IN LISTS logs)
  file(STRINGS ${log} lines REGEX "file=[^ ]+ +\\[")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ".*file=([^ ]+) .*" "\\1" lib "${line}")
    get_filename_component(lib "${lib}" NAME)
    list(APPEND mapped "${lib}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES mapped)
set(seen FALSE)
foreach(lib IN LISTS mapped)
  string(FIND "${lib}" "${LIBRARY}" at)
  if(at EQUAL 0)
    message(FATAL_ERROR "a start of ${PROGRAM} maps ${lib}")
  endif()
  string(FIND "${lib}" "${MAPPED}" at)
  if(at EQUAL 0)
    set(seen TRUE)
  endif()
endforeach()
if(NOT seen)
  message(FATAL_ERROR "the loader's log of the start names no ${MAPPED}: it saw nothing (${mapped})")
endif()
list(LENGTH mapped count)
message(STATUS "a start of ${PROGRAM} maps ${count} libraries, no ${LIBRARY}")
