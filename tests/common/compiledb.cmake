# Holds the build's compile database to what an editor needs of it: an entry for every source
# file of the program, its tools, benchmarks and tests (not the unity build's batches), and for
# src/model/fill_build.cpp the flags it is compiled with.
#   cmake -DSOURCE_DIR=<source> -DDATABASE=<build>/compile_commands.json -P compiledb.cmake
# With USER_BUILD instead of DATABASE, it first configures a build there with settings of a
# user's own (Qt Creator's initial flags, a toolchain file, a prefix path of two folders, a
# compiler launcher), then holds that build's database to the same, and to the user's flags in
# every entry: the database is written by a second configure, which must be handed them.
#   cmake -DSOURCE_DIR=<source> -DUSER_BUILD=<dir> -DGENERATOR=<generator> -DMAKE_PROGRAM=<program>
#         -DCXX=<compiler> -P compiledb.cmake
cmake_minimum_required(VERSION 3.25)
set(_user_flags "")
if(USER_BUILD)
  # A new build each time, so that nothing of an earlier configure stands in for the settings.
  file(REMOVE_RECURSE "${USER_BUILD}")
  set(_prefix "${USER_BUILD}/prefix\\;${USER_BUILD}/prefix2")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${USER_BUILD} -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
            -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVPX_DEBUG_INFO=OFF
            -DCMAKE_CXX_FLAGS_INIT=-DQT_QML_DEBUG
            -DCMAKE_TOOLCHAIN_FILE=${SOURCE_DIR}/tests/data/compiledb/user-toolchain.cmake
            "-DCMAKE_PREFIX_PATH=${_prefix}" -DCMAKE_CXX_COMPILER_LAUNCHER=env
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "the build with the user's settings does not configure:\n${_out}")
  endif()
  if(_out MATCHES "compile database was not written")
    message(FATAL_ERROR "${_out}")
  endif()
  set(DATABASE "${USER_BUILD}/compile_commands.json")
  set(_user_flags -DQT_QML_DEBUG -DVPX_FROM_THE_USERS_TOOLCHAIN)
  # What no entry shows, the second configure's own cache holds as the user gave it.
  file(STRINGS "${USER_BUILD}/ide-db/CMakeCache.txt" _cache REGEX "^CMAKE_(PREFIX_PATH|CXX_COMPILER_LAUNCHER|TOOLCHAIN_FILE)[:=]")
  foreach(_want "CMAKE_PREFIX_PATH=${USER_BUILD}/prefix\\;${USER_BUILD}/prefix2" "CMAKE_CXX_COMPILER_LAUNCHER=env"
                "CMAKE_TOOLCHAIN_FILE=${SOURCE_DIR}/tests/data/compiledb/user-toolchain.cmake")
    string(REGEX REPLACE "=.*$" "" _name "${_want}")
    string(REGEX REPLACE "^[^=]*=" "" _value "${_want}")
    set(_found FALSE)
    foreach(_line IN LISTS _cache)
      if(_line MATCHES "^${_name}:[A-Z]+=(.*)$" AND CMAKE_MATCH_1 STREQUAL _value)
        set(_found TRUE)
      endif()
    endforeach()
    if(NOT _found)
      message(FATAL_ERROR "the editors' database was configured without the user's ${_name}=${_value}: ${_cache}")
    endif()
  endforeach()
endif()
if(NOT EXISTS "${DATABASE}")
  message(FATAL_ERROR "no compile database at ${DATABASE}")
endif()
file(READ "${DATABASE}" _json)
string(JSON _count LENGTH "${_json}")
set(_files "")
set(_fill_command "")
math(EXPR _last "${_count} - 1")
set(_without_user_flags "")
foreach(i RANGE ${_last})
  string(JSON _file GET "${_json}" ${i} file)
  list(APPEND _files "${_file}")
  if(_user_flags)
    string(JSON _command ERROR_VARIABLE _no GET "${_json}" ${i} command)
    foreach(_flag IN LISTS _user_flags)
      string(FIND "${_command}" " ${_flag} " _at)
      if(_at LESS 0)
        file(RELATIVE_PATH _rel "${SOURCE_DIR}" "${_file}")
        list(APPEND _without_user_flags "${_rel} (${_flag})")
      endif()
    endforeach()
  endif()
  if(_file STREQUAL "${SOURCE_DIR}/src/model/fill_build.cpp")
    string(JSON _fill_command ERROR_VARIABLE _no GET "${_json}" ${i} command)
    if(_no)
      string(JSON _args GET "${_json}" ${i} arguments)
      set(_fill_command "${_args}")
    endif()
  endif()
endforeach()

file(GLOB_RECURSE _sources LIST_DIRECTORIES false
  "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/bench/*.cpp")
# The planted trees of the layer checks are data, built by their tests alone.
list(FILTER _sources EXCLUDE REGEX "^${SOURCE_DIR}/tests/data/")
set(_missing "")
foreach(src IN LISTS _sources)
  if(NOT src IN_LIST _files)
    file(RELATIVE_PATH _rel "${SOURCE_DIR}" "${src}")
    list(APPEND _missing "${_rel}")
  endif()
endforeach()
if(_missing)
  list(LENGTH _missing _n)
  list(JOIN _missing "\n  " _list)
  message(FATAL_ERROR "${_n} source files have no entry in ${DATABASE}:\n  ${_list}")
endif()
if(_without_user_flags)
  list(LENGTH _without_user_flags _n)
  list(SUBLIST _without_user_flags 0 10 _shown)
  list(JOIN _shown "\n  " _list)
  message(FATAL_ERROR "${_n} entries of ${DATABASE} lack a flag the user gave, such as:\n  ${_list}")
endif()
foreach(_batch IN LISTS _files)
  if(_batch MATCHES "/Unity/unity_[0-9]+_cxx\\.cxx$")
    message(FATAL_ERROR "the database names a unity batch, not the files themselves: ${_batch}")
  endif()
endforeach()

# The flags an editor needs to read the file as the compiler does: the source folder's headers,
# Qt's, the language standard, and the file itself as what is compiled.
if(_fill_command STREQUAL "")
  message(FATAL_ERROR "src/model/fill_build.cpp has no command in ${DATABASE}")
endif()
foreach(_flag "-I${SOURCE_DIR}/src" "/QtCore" "-std=" "-DQT_CORE_LIB" "-c ${SOURCE_DIR}/src/model/fill_build.cpp")
  string(FIND "${_fill_command}" "${_flag}" _at)
  if(_at LESS 0)
    message(FATAL_ERROR "src/model/fill_build.cpp is listed without ${_flag}: ${_fill_command}")
  endif()
endforeach()
list(LENGTH _files _n)
if(_user_flags)
  list(JOIN _user_flags " and " _shown)
  message(STATUS "${_n} entries, every source file among them, each with the user's ${_shown}")
else()
  message(STATUS "${_n} entries, every source file among them")
endif()
