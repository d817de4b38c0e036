# The few kinds of target that the project has. Each takes every .cpp file of its folder, so a new
# file needs no entry anywhere.

include(GoogleTest)

# Adds each folder directly below `parent` that has a CMakeLists.txt.
function(vantorel_add_folders parent)
  file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# A precompiled header serves only targets with the very same flags, so all targets of one kind
# get theirs here. Windows and tests wait for people and disks; -O1 builds them twice as fast.
function(vantorel_apply_kind target kind)
  if(kind STREQUAL "core")
    target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Network)
  else()
    target_link_libraries(${target} PUBLIC Qt6::Widgets Qt6::Network Qt6::PrintSupport
                                           Qt6::SerialPort Qt6::Svg)
    target_compile_options(${target} PRIVATE -O1)
  endif()
  if(kind STREQUAL "tests")
    target_link_libraries(${target} PUBLIC Qt6::Test GTest::gmock GTest::gtest)
    target_compile_options(${target} PRIVATE -O0)
  endif()
  if(NOT target STREQUAL "headers_${kind}")
    target_precompile_headers(${target} REUSE_FROM headers_${kind})
  endif()
endfunction()

function(vantorel_precompiled_headers)
  set(core <algorithm> <chrono> <filesystem> <functional> <map> <memory> <optional> <string>
           <variant> <vector> <QDateTime> <QLocale> <QObject> <QStringList>)
  set(widgets ${core} <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog>
              <QGroupBox> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QPainter>
              <QPlainTextEdit> <QPointer> <QPushButton> <QTimer> <QToolButton>)
  set(tests ${widgets} <QTest> <gmock/gmock.h> <gtest/gtest.h>)
  # QtTest would define each test's own folder as a macro, and so make the flags differ.
  set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  foreach(kind core widgets tests)
    add_library(headers_${kind} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    vantorel_apply_kind(headers_${kind} ${kind})
    target_precompile_headers(headers_${kind} PRIVATE ${${kind}})
  endforeach()
endfunction()

# vantorel_library(<name> [KIND core|widgets|tests] [USES <library>...])
# Without a kind the library knows no Qt. A main.cpp is left to the folder's program.
function(vantorel_library name)
  cmake_parse_arguments(arg "" "KIND" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_USES})
  if(arg_KIND)
    vantorel_apply_kind(${name} ${arg_KIND})
  endif()
endfunction()

# vantorel_tests(<name> [USES <library>...]) builds bin/<name>_tests from the folder's *_test.cpp.
function(vantorel_tests name)
  cmake_parse_arguments(arg "" "" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *_test.cpp)
  add_library(${name}_test_objects OBJECT ${sources})
  target_link_libraries(${name}_test_objects PUBLIC ${arg_USES})
  vantorel_apply_kind(${name}_test_objects tests)
  add_executable(${name}_tests)
  target_link_libraries(${name}_tests PRIVATE ${name}_test_objects GTest::gtest_main)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
