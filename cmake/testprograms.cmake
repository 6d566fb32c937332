# The test programs: one per folder of tests/ (but common/ and data/), GoogleTest suites whose
# tests CTest discovers. A folder named in VPX_TEST_FLOOR_<folder> holds the tests of a floor: its
# program links that floor and the ones below it alone, with a test main whose reset touches
# nothing above, so that a call from such a test to the window fails its link. Every other
# folder's program links the whole program and the window's reset. Target vpx_tests builds them
# (the test command does; the run command does not).

add_library(vpx_testcommon STATIC tests/common/test_main.cpp tests/common/testing.h)
target_link_libraries(vpx_testcommon PUBLIC vpx_platform GTest::gtest Qt6::Test)
target_include_directories(vpx_testcommon PUBLIC ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(vpx_testcommon PUBLIC VPX_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
  VPX_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VPX_BINARY_DIR="${CMAKE_BINARY_DIR}")
# The platform and text floors keep no puzzle state; the model and the pages reset it.
add_library(vpx_testmain_ground STATIC tests/common/main_ground.cpp)
target_link_libraries(vpx_testmain_ground PUBLIC vpx_testcommon)
# The state a start leaves once the window has opened, set on the model floor alone: the model
# floor's tests start from it, and a window test holds it to the window's.
add_library(vpx_testopening STATIC tests/common/openingstate.cpp tests/common/openingstate.h)
target_link_libraries(vpx_testopening PUBLIC vpx_testcommon vpx_model)
add_library(vpx_testmain_model STATIC tests/common/main_model.cpp)
target_link_libraries(vpx_testmain_model PUBLIC vpx_testopening)
set(VPX_TESTMAIN_platform vpx_testmain_ground)
set(VPX_TESTMAIN_text vpx_testmain_ground)
set(VPX_TESTMAIN_model vpx_testmain_model)
set(VPX_TESTMAIN_pages vpx_testmain_model)
add_library(vpx_testmain STATIC tests/common/main_window.cpp)
target_link_libraries(vpx_testmain PUBLIC vpx_testcommon vpx_all)

# Every test runs in the build's test home.
set(VPX_TEST_HOME_ENV HOME=${CMAKE_BINARY_DIR}/testhome XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/testhome/.config
  XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/testhome/run)
add_custom_target(vpx_tests)
file(GLOB _folders LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
foreach(dir IN LISTS _folders)
  get_filename_component(name ${dir} NAME)
  if(NOT IS_DIRECTORY ${dir} OR name STREQUAL "common" OR name STREQUAL "data")
    continue()
  endif()
  file(GLOB _sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT _sources)
    continue()
  endif()
  add_executable(test_${name} ${_sources})
  if(DEFINED VPX_TEST_FLOOR_${name})
    set(_floor ${VPX_TEST_FLOOR_${name}})
    target_link_libraries(test_${name} PRIVATE ${VPX_TESTMAIN_${_floor}} vpx_${_floor})
  else()
    target_link_libraries(test_${name} PRIVATE vpx_testmain)
    add_dependencies(test_${name} vpx_pictures)
  endif()
  add_dependencies(vpx_tests test_${name})
  target_compile_options(test_${name} PRIVATE -Wall -Wno-unused-parameter)
  # The discovered tests' ENVIRONMENT property keeps only its first variable (the discovery
  # splits the list at its semicolons), so the test home is handed over by the command that
  # starts each test instead.
  set_target_properties(test_${name} PROPERTIES CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${VPX_TEST_HOME_ENV}")
  gtest_discover_tests(test_${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 60)
endforeach()

# A CTest that runs the tests FILTER of a test program in a setting of their own: ENV, Qt's
# offscreen platform (PLATFORM, when it takes options) and the test home (HOME, a folder of the
# build; testhome unless given).
function(vpx_test_run name program)
  cmake_parse_arguments(R "" "FILTER;HOME;PLATFORM" "ENV" ${ARGN})
  if(NOT TARGET ${program})
    return()
  endif()
  if(NOT R_HOME)
    set(R_HOME testhome)
  endif()
  if(NOT R_PLATFORM)
    set(R_PLATFORM offscreen)
  endif()
  add_test(NAME ${name} COMMAND ${program} --gtest_filter=${R_FILTER})
  set(_env "QT_QPA_PLATFORM=${R_PLATFORM}" ${R_ENV} "HOME=${CMAKE_BINARY_DIR}/${R_HOME}"
    "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/${R_HOME}/.config" "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/testhome/run")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${_env}")
endfunction()

# What some test programs need beyond their floor.
if(TARGET test_app)
  target_link_libraries(test_app PRIVATE vpx_startupprobe)
endif()
if(TARGET test_mainwindow)
  target_link_libraries(test_mainwindow PRIVATE vpx_testopening)
  add_dependencies(test_mainwindow vpx_help)
endif()
# The print tests run the page routines' windowless program and print its types the same way.
if(TARGET test_print)
  target_sources(test_print PRIVATE tests/common/everytype.cpp)
  add_dependencies(test_print vpx_pages_alone)
endif()
# The platform's print tests run a print job in a process of its own (tests/platform/helpers/),
# whose file-size limit stands for a disk that fills part-way.
if(TARGET test_platform)
  add_executable(vpx_print_child EXCLUDE_FROM_ALL tests/platform/helpers/print_child.cpp)
  target_link_libraries(vpx_print_child PRIVATE vpx_platform)
  target_compile_options(vpx_print_child PRIVATE -Wall -Wno-unused-parameter)
  add_dependencies(test_platform vpx_print_child)
  target_compile_definitions(test_platform PRIVATE VPX_PRINT_CHILD="$<TARGET_FILE:vpx_print_child>")
endif()
# The dictionary tests write awkward rows through the library's own calls.
if(TARGET test_dictionary)
  target_link_libraries(test_dictionary PRIVATE PkgConfig::SQLCIPHER)
endif()
# The build-time tools' tests read the files the build writes; the Help menu's tests open them.
# The translated manuals' tests tell each one's language with libexttextcat's fingerprints.
if(TARGET test_tools)
  target_sources(test_tools PRIVATE src/tools/dicttool/sources.cpp)
  pkg_check_modules(EXTTEXTCAT REQUIRED IMPORTED_TARGET libexttextcat)
  target_link_libraries(test_tools PRIVATE vpx_tool_pdf ZLIB::ZLIB PkgConfig::EXTTEXTCAT)
  add_dependencies(test_tools vorpalix-dicttool vorpalix-manualgen vpx_help)
endif()
foreach(t test_dictionary test_dialogs test_mainwindow test_tools)
  if(TARGET ${t})
    add_dependencies(${t} vpx_dictionaries)
  endif()
endforeach()

# The credential store against a real Secret Service, in a private session bus of its own.
add_executable(test_prefs_keychain tests/prefs/keychain/keychain_integration_test.cpp)
target_link_libraries(test_prefs_keychain PRIVATE vpx_testmain)
add_dependencies(vpx_tests test_prefs_keychain)

# The pictures on a screen of two pixels per point: the 2x bitmaps are the ones drawn.
vpx_test_run(gallery.ScaleFactorTwo test_gallery FILTER PictureBitmaps.ScaleFactorTwo* ENV QT_SCALE_FACTOR=2)
# The lists' rows on a screen of two pixels per point: every letter still whole.
vpx_test_run(platform.ListRowsScaleFactorTwo test_platform FILTER ListBoxRows.* ENV QT_SCALE_FACTOR=2)
vpx_test_run(mainwindow.ListRowsScaleFactorTwo test_mainwindow FILTER WordListRowsTest.* ENV QT_SCALE_FACTOR=2)
# The window opened on a screen larger than its laid-out size, for a new user (no window file):
# the grid rendered once, at the size it is shown at.
vpx_test_run(mainwindow.OpeningOnALargeScreen test_mainwindow FILTER OpeningTest.*
  PLATFORM offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/data/offscreen-1280x1024.json HOME testhome-large)
# The window under a Chinese locale, whose default face draws some of the pinyin tones it claims
# as blanks: every letter on screen still drawn.
vpx_test_run(mainwindow.ChineseLocaleScreen test_mainwindow FILTER ScreenLetters.*
  ENV LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8)
# The letters' case under a Turkish system locale, as Qt reads it from the environment.
vpx_test_run(text.TurkishSystemLocale test_text FILTER CaseUnderTheSystemLocale.*
  ENV LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8)

add_test(NAME prefs.KeychainIntegration
  COMMAND sh ${CMAKE_SOURCE_DIR}/tests/prefs/keychain/run-in-keyring.sh $<TARGET_FILE:test_prefs_keychain>)
set_tests_properties(prefs.KeychainIntegration PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" SKIP_RETURN_CODE 77 TIMEOUT 60)

# The exported web pages opened in a headless browser (scripts/setup installs it).
if(TARGET test_web)
  add_test(NAME web_browser_pages
    COMMAND node ${CMAKE_SOURCE_DIR}/tests/web/browser_pages.mjs $<TARGET_FILE:test_web>
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/web)
  set_tests_properties(web_browser_pages PROPERTIES TIMEOUT 120
    ENVIRONMENT "HOME=${CMAKE_BINARY_DIR}/testhome;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/testhome/.config;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/testhome/run")
endif()
