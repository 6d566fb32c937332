# The build-time tools: programs of the build's own (src/tools/) whose output the program reads,
# written into the build's resources folder.

# The tools that run Qt's offscreen platform go through scripts/run-tool, which leaves out of what
# they print Qt's lines about raising windows with no screen and about the build having no
# session's runtime folder.
set(VPX_RUN_TOOL bash ${CMAKE_SOURCE_DIR}/scripts/run-tool)

# A build tool's code, without its debug info and build id (<outvar>): what the tool writes is
# written again when this changes, not whenever the tool is linked again. A tool links the
# libraries of the floors, archived anew at any edit of any of their files; the tool rarely uses
# what changed, and then links to the same code (the copy keeps its time).
function(vpx_tool_code tool outvar)
  set(_code ${CMAKE_BINARY_DIR}/toolcode/${tool}.code)
  add_custom_command(OUTPUT ${_code}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/toolcode
    COMMAND ${CMAKE_OBJCOPY} --strip-debug --remove-section=.gdb_index --remove-section=.note.gnu.build-id
            $<TARGET_FILE:${tool}> ${_code}.new
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_code}.new ${_code}
    DEPENDS ${tool}
    COMMENT "Reading the code of ${tool}" VERBATIM)
  set(${outvar} ${_code} PARENT_SCOPE)
endfunction()

# A tool program beside the program, of SOURCES, linked on LINK; its code (vpx_tool_code) in
# VPX_TOOL_CODE_<name>.
function(vpx_tool name)
  cmake_parse_arguments(T "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LINK})
  target_compile_options(${name} PRIVATE ${VPX_WARNINGS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  vpx_tool_code(${name} _code)
  set(VPX_TOOL_CODE_${name} ${_code} PARENT_SCOPE)
endfunction()
