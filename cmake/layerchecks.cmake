# The checks that hold the floors' order in the build, not only on paper: a file of a floor
# includes nothing of a floor above it (read in the sources, and in what the compiler opened), a
# floor below the windows reaches no window's control by name, and a call upward fails a link.
# Each check has a test of itself on planted faults.

# Each floor linked whole into a program with only the floors below it (vpx_alone_<floor>): a
# symbol it needs from a floor above fails that link. The planted programs
# (tests/common/planted_<floor>_call.cpp, built by their CTests alone) are linked the same way,
# each with one call to the floor above its own. vpx_alone builds them all (CI builds it with the
# second compiler too).
add_custom_target(vpx_alone)
set(_below_files "")
set(_below_targets "")
foreach(floor IN LISTS VPX_LAYERS)
  add_executable(vpx_alone_${floor} tests/common/layers_alone.cpp)
  set(_programs vpx_alone_${floor})
  add_dependencies(vpx_alone vpx_alone_${floor})
  if(EXISTS ${CMAKE_SOURCE_DIR}/tests/common/planted_${floor}_call.cpp)
    add_executable(vpx_planted_${floor} EXCLUDE_FROM_ALL tests/common/layers_alone.cpp
      tests/common/planted_${floor}_call.cpp)
    target_include_directories(vpx_planted_${floor} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(vpx_planted_${floor} PRIVATE vpx_sqlcipher_header)
    # An object of its own, so that the link names the planted file even with no line tables
    # (VPX_DEBUG_INFO=OFF): a unity object is named by its batch.
    set_source_files_properties(tests/common/planted_${floor}_call.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    list(APPEND _programs vpx_planted_${floor})
  endif()
  foreach(program IN LISTS _programs)
    target_link_libraries(${program} PRIVATE -Wl,--whole-archive $<TARGET_FILE:vpx_${floor}>
      -Wl,--no-whole-archive ${_below_files} Qt6::Core Qt6::Gui Qt6::Widgets)
    add_dependencies(${program} vpx_${floor} ${_below_targets})
  endforeach()
  list(PREPEND _below_files $<TARGET_FILE:vpx_${floor}>)
  list(APPEND _below_targets vpx_${floor})
endforeach()

# A call from a floor to the floor above fails the link of that floor's program, naming the
# planted file and what it called.
function(vpx_planted_call_test floor name called)
  add_test(NAME layers.${name} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target vpx_planted_${floor})
  set_tests_properties(layers.${name} PROPERTIES
    PASS_REGULAR_EXPRESSION "planted_${floor}_call\\.cpp[^\n]*undefined reference to .${called}"
    RESOURCE_LOCK vpx_build_deps)
endfunction()

# A test of a floor links nothing above it: a call planted in a text test to the window fails
# that program's link, naming what it called. The planted program is built by this test alone.
add_executable(vpx_planted_text_test EXCLUDE_FROM_ALL tests/common/planted_window_call.cpp)
target_link_libraries(vpx_planted_text_test PRIVATE ${VPX_TESTMAIN_text} vpx_text)
add_test(NAME layers.ATextTestCallingTheWindowFailsToLink
  COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target vpx_planted_text_test)
set_tests_properties(layers.ATextTestCallingTheWindowFailsToLink PROPERTIES
  PASS_REGULAR_EXPRESSION "undefined reference to .MainWindow1::instance\\(\\)"
  RESOURCE_LOCK vpx_build_deps)

# The floors include nothing above them, in the order the build writes once (the quick check,
# on the sources).
add_test(NAME layers.LowerLayersIncludeNothingAbove
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} "-DLAYERS=${VPX_LAYER_SPEC}"
          -P ${CMAKE_SOURCE_DIR}/tests/common/layers.cmake)
# The same check refuses the upward includes planted in a small tree, in every form (quoted,
# angled, climbing out of the file's folder, climbing back out of a lower floor) and from every
# floor, and nothing else (a floor of several folders includes any of them).
add_test(NAME layers.APlantedUpwardIncludeIsFound
  COMMAND ${CMAKE_COMMAND} -DCHECK=${CMAKE_SOURCE_DIR}/tests/common/layers.cmake
          -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/tests/data/layers/planted
          "-DLAYERS=platform;text;model;pages=print,puzzles;documents=files,wordlists;windows=dialogs,web;mainwindow"
          -P ${CMAKE_SOURCE_DIR}/tests/common/layers-planted.cmake)

# What the compiler opened for every object of a floor, as Ninja keeps it from the compiler's
# depfiles: no header of a floor above, none of no floor's (directly in src/, in a folder of src/
# no floor has, elsewhere in the source tree), whatever form the include took; and what the
# objects of the floors below the windows call: no window's control by name. It reads the build
# as it stands, so it runs after the build.
if(CMAKE_GENERATOR MATCHES "Ninja")
  set(_libraries "")
  foreach(floor IN LISTS VPX_LAYERS)
    list(APPEND _libraries "${floor}=$<TARGET_FILE:vpx_${floor}>")
  endforeach()
  # The modules the platform loads are of its floor: their objects are read as its own.
  get_property(_modules GLOBAL PROPERTY VPX_PROGRAM_MODULES)
  foreach(module IN LISTS _modules)
    list(APPEND _libraries "platform=$<TARGET_FILE:${module}>")
  endforeach()
  add_test(NAME layers.CompiledFloorsOpenNothingAbove
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -DNINJA=${CMAKE_MAKE_PROGRAM} -DNM=${CMAKE_NM} "-DLAYERS=${VPX_LAYER_SPEC}" "-DLIBRARIES=${_libraries}"
            -P ${CMAKE_SOURCE_DIR}/tests/common/layers-opened.cmake)
  # The tests that build in this build (the planted programs) never run beside it: a build
  # writes the deps log this test reads.
  set_tests_properties(layers.CompiledFloorsOpenNothingAbove PROPERTIES RESOURCE_LOCK vpx_build_deps)
  # The same check on a small project of planted floors (tests/data/layers/compiled), built with
  # Ninja by the test: every form of upward include and every reach by name is refused, naming
  # the file and the floors, and nothing else is.
  add_test(NAME layers.APlantedUpwardHeaderIsOpenedAndRefused
    COMMAND ${CMAKE_COMMAND} -DCHECK=${CMAKE_SOURCE_DIR}/tests/common/layers-opened.cmake
            -DPLANTED=${CMAKE_SOURCE_DIR}/tests/data/layers/compiled
            -DWORK_DIR=${CMAKE_BINARY_DIR}/layers-compiled -DNINJA=${CMAKE_MAKE_PROGRAM}
            -DCXX=${CMAKE_CXX_COMPILER} -DNM=${CMAKE_NM}
            -P ${CMAKE_SOURCE_DIR}/tests/common/layers-opened-planted.cmake)
endif()

vpx_planted_call_test(documents ADocumentsCallToAWindowFailsToLink "PrintWnd::instance\\(\\)")
vpx_planted_call_test(windows AWindowCallToTheMainWindowFailsToLink "MainWindow1::instance\\(\\)")
vpx_planted_call_test(mainwindow AMainWindowCallToTheProgramFailsToLink "StartupProbe::quitWhenIdle")
