# Writes the entries of a compile database whose file matches MATCH to OUT, one a line: the
# directory, a tab, the command. Files the build generates (the meta-object compiler's, the
# resources') are left out: they are compiled by the build itself; a unity build's batches,
# which it writes when configured, are kept.
#   cmake -DDATABASE=<compile_commands.json> -DMATCH=<regex> -DOUT=<file> -P compile-commands.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${DATABASE}" _json)
string(JSON _count LENGTH "${_json}")
set(_lines "")
math(EXPR _last "${_count} - 1")
foreach(i RANGE ${_last})
  string(JSON _file GET "${_json}" ${i} file)
  if(NOT _file MATCHES "${MATCH}" OR _file MATCHES "_autogen/|/\\.rcc/")
    continue()
  endif()
  string(JSON _dir GET "${_json}" ${i} directory)
  string(JSON _command GET "${_json}" ${i} command)
  string(APPEND _lines "${_dir}\t${_command}\n")
endforeach()
file(WRITE "${OUT}" "${_lines}")
