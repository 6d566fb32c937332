# The program's pictures: vorpalix-picturegen draws them (and the previews of the crossword types
# from their printed pages) into the build's resources folder, and stores the few kept as files in
# resources/ beside them. Each carries its pixels ready to draw beside its image data, so that a
# start decodes nothing. Target vpx_pictures; VPX_KEPT_PICTURES and VPX_PICTURES_STAMP for the
# rules that use them.

file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/tools/picturegen/*.cpp
  ${CMAKE_SOURCE_DIR}/src/tools/picturegen/*.h)
vpx_tool(vorpalix-picturegen SOURCES ${_sources} LINK vpx_all)
file(GLOB VPX_KEPT_PICTURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.png)
set(VPX_PICTURES_STAMP ${CMAKE_BINARY_DIR}/resources/.pictures)
add_custom_command(OUTPUT ${VPX_PICTURES_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/resources
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${VPX_RUN_TOOL} $<TARGET_FILE:vorpalix-picturegen> ${CMAKE_BINARY_DIR}/resources
          ${VPX_KEPT_PICTURES}
  COMMAND ${CMAKE_COMMAND} -E touch ${VPX_PICTURES_STAMP}
  DEPENDS ${VPX_TOOL_CODE_vorpalix-picturegen} ${VPX_KEPT_PICTURES}
  COMMENT "Drawing the program's pictures" VERBATIM)
add_custom_target(vpx_pictures ALL DEPENDS ${VPX_PICTURES_STAMP})
add_dependencies(vorpalix vpx_pictures)
