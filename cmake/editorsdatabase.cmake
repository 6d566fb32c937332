# The editors' compile database (VPX_IDE_DB). An editor or a checker (clangd, Qt Creator,
# clang-tidy) reads each file's flags in the build's compile_commands.json, and a unity build's
# names only its batches. So such a build configures the same sources a second time with each
# file compiled alone and no precompiled headers, in ide-db/ (a few seconds, whenever this build
# is configured; nothing is built there), and puts that database in place of this build's. A
# source file added or removed configures this build again, and with it the database.
#
# The second configure is handed what the user gave the first, so that each entry holds the
# user's flags as the build's own commands do: the compiler and its launcher, a toolchain file,
# the flags (CMAKE_CXX_FLAGS and the _INIT a toolchain or Qt Creator's initial configuration sets)
# and the prefix path where packages are found.

# The database names every source file with its flags; and, in a build configured with settings
# of a user's own, it holds them in every entry.
add_test(NAME build.CompileDatabaseNamesEverySourceFile
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DDATABASE=${CMAKE_BINARY_DIR}/compile_commands.json
          -P ${CMAKE_SOURCE_DIR}/tests/common/compiledb.cmake)
add_test(NAME build.CompileDatabaseKeepsTheUsersSettings
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DUSER_BUILD=${CMAKE_BINARY_DIR}/compiledb-user
          -DGENERATOR=${CMAKE_GENERATOR} -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} -DCXX=${CMAKE_CXX_COMPILER}
          -P ${CMAKE_SOURCE_DIR}/tests/common/compiledb.cmake)
set_tests_properties(build.CompileDatabaseKeepsTheUsersSettings PROPERTIES TIMEOUT 240)

if(NOT (VPX_UNITY AND VPX_IDE_DB))
  return()
endif()

set(_ide_db ${CMAKE_BINARY_DIR}/ide-db)
set(_forwarded -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
  -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DVPX_DEBUG_INFO=${VPX_DEBUG_INFO} -DVPX_SANITIZE=${VPX_SANITIZE}
  -DVPX_UNITY=OFF -DVPX_PCH=OFF)
foreach(setting CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_INIT CMAKE_PREFIX_PATH CMAKE_CXX_COMPILER_LAUNCHER
                CMAKE_TOOLCHAIN_FILE)
  if(DEFINED CACHE{${setting}})
    string(REPLACE ";" "\\;" _value "$CACHE{${setting}}")
    list(APPEND _forwarded "-D${setting}=${_value}")
  else()
    list(APPEND _forwarded "-U${setting}") # given to an earlier configure, since taken back
  endif()
endforeach()
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${CMAKE_SOURCE_DIR} -B ${_ide_db} -G ${CMAKE_GENERATOR} ${_forwarded}
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
if(_rc EQUAL 0 AND EXISTS ${_ide_db}/compile_commands.json)
  file(COPY_FILE ${_ide_db}/compile_commands.json ${CMAKE_BINARY_DIR}/compile_commands.json ONLY_IF_DIFFERENT)
else()
  message(WARNING "The editors' compile database was not written (ide-db/):\n${_out}")
endif()
