# Precompiled headers (VPX_PCH) and the test programs' own optimisation; included once every
# target is made.
#
# Most of a compile is the same Qt (and, in the tests, GoogleTest) headers read again for every
# object: each group of targets reads them once, into a precompiled header of its owner, which the
# others of the group reuse (their flags agree: the same optimisation, debug info and code model;
# definitions that the headers do not read differ freely). The headers are Qt's, the standard
# library's and GoogleTest's only, none of src/: a precompiled header gives a floor nothing of
# another floor. GCC reports what went into it among what each object opened (-fpch-deps), so the
# compiled floors' check judges those headers as if included in the source. The floors below the
# windows get Qt's Core and Gui headers alone, as they include no widget.

set(VPX_PCH_CORE <algorithm> <array> <cmath> <functional> <memory> <optional> <span> <utility>
  <vector> <QByteArray> <QColor> <QFile> <QFileInfo> <QFont> <QHash> <QIcon> <QImage> <QPixmap>
  <QPointF> <QRegularExpression> <QSaveFile> <QStandardPaths> <QString> <QStringList>)
set(VPX_PCH_WIDGETS ${VPX_PCH_CORE} <QAction> <QApplication> <QCheckBox> <QCloseEvent>
  <QComboBox> <QCoreApplication> <QDialog> <QDir> <QGroupBox> <QKeyEvent> <QLabel> <QLineEdit>
  <QListWidget> <QMainWindow> <QMimeData> <QPainter> <QPlainTextEdit> <QPushButton>
  <QRadioButton> <QStyledItemDelegate> <QTabWidget> <QTextEdit> <QTimer> <QTreeWidget> <QUrl>
  <QWidget>)
set(VPX_PCH_TESTS ${VPX_PCH_WIDGETS} <gtest/gtest.h> <QTest> <QTemporaryDir> <QProcess> <map> <set>)

get_property(_targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
set(_test_programs ${_targets})
list(FILTER _test_programs INCLUDE REGEX "^test_")
list(REMOVE_ITEM _test_programs test_prefs_keychain)
set(_benchmarks ${_targets})
list(FILTER _benchmarks INCLUDE REGEX "^bench_")
set(_test_libraries vpx_testcommon vpx_testmain_ground vpx_testopening vpx_testmain_model vpx_testmain)

# The test programs' own code is compiled for debugging (-Og): their time is the compiler's, not
# the tests' (the floors they test are compiled as the program is).
foreach(t ${_test_libraries} test_prefs_keychain ${_test_programs})
  target_compile_options(${t} PRIVATE -Og)
endforeach()

# A precompiled header of HEADERS in `owner`, reused by USERS (those that exist).
function(vpx_precompiled_header owner)
  cmake_parse_arguments(P "" "" "HEADERS;USERS" ${ARGN})
  target_precompile_headers(${owner} PRIVATE ${P_HEADERS})
  foreach(t IN LISTS P_USERS)
    if(TARGET ${t})
      target_precompile_headers(${t} REUSE_FROM ${owner})
    endif()
  endforeach()
endfunction()

if(VPX_PCH)
  # GCC lists a precompiled header's headers among an object's only when asked (-fpch-deps). It
  # goes with the dependency flags alone: GCC 12 crashes on it in a compile that writes none (a
  # line of compile_commands.json run by hand).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    string(APPEND CMAKE_DEPFILE_FLAGS_CXX " -fpch-deps")
  endif()
  vpx_precompiled_header(vpx_text HEADERS ${VPX_PCH_CORE}
    USERS vpx_model vpx_pages vpx_documents vpx_pages_alone)
  vpx_precompiled_header(vpx_platform HEADERS ${VPX_PCH_WIDGETS}
    USERS vpx_windows vpx_mainwindow vpx_startupprobe vorpalix vorpalix-picturegen vorpalix-samplegen
          vorpalix-dicttool ${_benchmarks})
  vpx_precompiled_header(vpx_testcommon HEADERS ${VPX_PCH_TESTS}
    USERS vpx_testmain_ground vpx_testopening vpx_testmain_model vpx_testmain test_prefs_keychain ${_test_programs})
endif()

# GCC takes a source included into a unity source for a header, and warns of each class of the
# source's own that a test derives from, as if a header had used it: the unity-built targets alone
# are told not to (a target compiled file by file keeps the warning).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  foreach(t IN LISTS _targets)
    get_target_property(_type ${t} TYPE)
    if(NOT _type STREQUAL "INTERFACE_LIBRARY" AND NOT _type STREQUAL "UTILITY")
      get_target_property(_unity ${t} UNITY_BUILD)
      if(_unity)
        target_compile_options(${t} PRIVATE -Wno-subobject-linkage)
      endif()
    endif()
  endforeach()
endif()
