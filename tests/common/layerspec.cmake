# One floor of the build's order as the layer checks are handed it: "name" (the one folder of
# that name) or "name=folder,folder" (a floor of several folders). Sets <prefix>_name and
# <prefix>_folders in the caller.
macro(vpx_read_floor entry prefix)
  set(${prefix}_name "${entry}")
  set(${prefix}_folders "${entry}")
  if("${entry}" MATCHES "^([^=]+)=(.+)$")
    set(${prefix}_name "${CMAKE_MATCH_1}")
    string(REPLACE "," ";" ${prefix}_folders "${CMAKE_MATCH_2}")
  endif()
endmacro()
