# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# Helpers that declare one test executable and register it with CTest.
# Their tests carry the label `unit`: no display, no network, no sound server
# (`ctest -L unit` runs them in a clean build). Other labels: `e2e` for the
# real binary or a server of its own (X, Wayland, PulseAudio), `packaging` for
# the installed files and the package, `soak` for the long runs.

# Helpers shared by the suites (tests/common) are on every suite's include path.

# drupo_gtest(NAME SOURCES... LIBS ...): a GoogleTest suite, needs no display.
function(drupo_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS unit)
endfunction()

# drupo_qtest(NAME SOURCES... LIBS ...): a Qt Test suite run headless.
function(drupo_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test Qt6::Widgets)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    TIMEOUT 300
    LABELS unit)
endfunction()
