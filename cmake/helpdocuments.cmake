# The Help menu's documents, into the build's resources folder, the same bytes at every build: the
# English manual, rendered from docs/manual.md (with the pictures in docs/) by vorpalix-manualgen;
# the sample printouts, every puzzle type printed by the program's own print code, by
# vorpalix-samplegen; and the manual's ten translations (vpx_manual_edition). Targets vpx_help
# and vpx_manuals.

add_library(vpx_tool_pdf STATIC src/tools/common/pdfoutput.cpp src/tools/common/pdfoutput.h)
target_include_directories(vpx_tool_pdf PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(vpx_tool_pdf PUBLIC Qt6::Core)
# The manual's outline and its contents' links are added to the written file with qpdf (Debian
# libqpdf-dev): Qt's PDF writer makes neither.
pkg_check_modules(QPDF REQUIRED IMPORTED_TARGET libqpdf)
file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/tools/manualgen/*.cpp
  ${CMAKE_SOURCE_DIR}/src/tools/manualgen/*.h)
vpx_tool(vorpalix-manualgen SOURCES ${_sources} LINK vpx_tool_pdf Qt6::Core Qt6::Gui PkgConfig::QPDF)
# qpdf without its old smart pointer.
target_compile_definitions(vorpalix-manualgen PRIVATE POINTERHOLDER_TRANSITION=4)
vpx_tool(vorpalix-samplegen SOURCES src/tools/samplegen/main.cpp LINK vpx_all vpx_tool_pdf)

file(GLOB _doc_pictures CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/*.png)
set(_resources ${CMAKE_BINARY_DIR}/resources)
set(_render ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${VPX_RUN_TOOL})
add_custom_command(OUTPUT ${_resources}/Divevude.pdf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_resources}
  COMMAND ${_render} $<TARGET_FILE:vorpalix-manualgen> ${CMAKE_SOURCE_DIR}/docs/manual.md ${_resources}/Divevude.pdf
  DEPENDS ${VPX_TOOL_CODE_vorpalix-manualgen} ${CMAKE_SOURCE_DIR}/docs/manual.md ${_doc_pictures} ${VPX_KEPT_PICTURES}
  COMMENT "Writing the manual" VERBATIM)
add_custom_command(OUTPUT ${_resources}/VPXSamples.pdf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_resources}
  COMMAND ${_render} $<TARGET_FILE:vorpalix-samplegen> ${_resources}/VPXSamples.pdf ${CMAKE_SOURCE_DIR}/resources/Hat1024.png
  DEPENDS ${VPX_TOOL_CODE_vorpalix-samplegen} ${VPX_PICTURES_STAMP} ${CMAKE_SOURCE_DIR}/resources/Hat1024.png
          ${CMAKE_SOURCE_DIR}/resources/weather.txt
  COMMENT "Printing the sample puzzles" VERBATIM)

# The translated manuals: docs/manual.md translated by docs/po/<lang>.po (po4a) into
# build/manual/docs/, beside links to the pictures of docs/ and to resources/, so that its
# pictures are found as the English one's are; then rendered the same way.
set(_manual_dir ${CMAKE_BINARY_DIR}/manual/docs)
file(MAKE_DIRECTORY ${_manual_dir})
foreach(_picture IN LISTS _doc_pictures)
  get_filename_component(_name ${_picture} NAME)
  file(CREATE_LINK ${_picture} ${_manual_dir}/${_name} SYMBOLIC)
endforeach()
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR}/manual/resources SYMBOLIC)
set(_manuals "")
# The manual in language `lang` as Divevude_<edition>.pdf, rendered with the renderer's OPTIONS.
function(vpx_manual_edition lang edition)
  cmake_parse_arguments(E "" "" "OPTIONS" ${ARGN})
  set(_po ${CMAKE_SOURCE_DIR}/docs/po/${lang}.po)
  set(_md ${_manual_dir}/manual.${lang}.md)
  set(_pdf ${_resources}/Divevude_${edition}.pdf)
  add_custom_command(OUTPUT ${_md}
    COMMAND ${CMAKE_COMMAND} -DMASTER=${CMAKE_SOURCE_DIR}/docs/manual.md -DPO=${_po} -DOUT=${_md}
            -P ${CMAKE_SOURCE_DIR}/docs/po/translate.cmake
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/manual.md ${_po} ${CMAKE_SOURCE_DIR}/docs/po/translate.cmake
    COMMENT "Translating the manual (${lang})" VERBATIM)
  add_custom_command(OUTPUT ${_pdf}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_resources}
    COMMAND ${_render} $<TARGET_FILE:vorpalix-manualgen> ${E_OPTIONS} ${_md} ${_pdf}
    DEPENDS ${VPX_TOOL_CODE_vorpalix-manualgen} ${_md} ${_doc_pictures} ${VPX_KEPT_PICTURES}
    COMMENT "Writing the ${edition} manual" VERBATIM)
  set(_manuals ${_manuals} ${_pdf} PARENT_SCOPE)
endfunction()
vpx_manual_edition(fr French)
vpx_manual_edition(de German)
vpx_manual_edition(es Spanish)
vpx_manual_edition(it Italian)
vpx_manual_edition(nl Dutch)
# The black-and-white editions, their pictures in grey.
vpx_manual_edition(sv SwedishBW OPTIONS --grey)
vpx_manual_edition(pt PortugueseBW OPTIONS --grey)
vpx_manual_edition(tr TurkishBW OPTIONS --grey)
vpx_manual_edition(pl PolishBW OPTIONS --grey)
# DejaVu has no Han characters; this font has them, and it is embedded.
vpx_manual_edition(zh_CN Chinese OPTIONS --font "WenQuanYi Micro Hei")

# A target of their own: they need the manual's renderer only, not the program's libraries.
add_custom_target(vpx_manuals ALL DEPENDS ${_manuals})
add_custom_target(vpx_help ALL DEPENDS ${_resources}/Divevude.pdf ${_resources}/VPXSamples.pdf)
add_dependencies(vpx_help vpx_manuals)
