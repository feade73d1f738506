# Helpers shared by every directory.

set(ZORDA_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# zorda_library(<target> [SHARED|STATIC] SOURCES ... LIBS ...)
function(zorda_library target)
  cmake_parse_arguments(ARG "SHARED;STATIC" "" "SOURCES;LIBS;PUBLIC_INCLUDE" ${ARGN})
  set(kind STATIC)
  if(ARG_SHARED)
    set(kind SHARED)
  endif()
  add_library(${target} ${kind} ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE ${ZORDA_WARNINGS})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${ARG_PUBLIC_INCLUDE})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
endfunction()

# zorda_test(<name> SOURCES ... LIBS ... [LABELS ...])
# One test executable is one ctest entry; Qt runs offscreen.
function(zorda_test name)
  if(NOT ZORDA_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${ZORDA_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZORDA_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    TIMEOUT ${ARG_TIMEOUT}
    LABELS "${ARG_LABELS}")
endfunction()

# zorda_fuzzer(<name> SOURCES ... LIBS ... CORPUS <dir>)
# Built only with ZORDA_FUZZ (clang); the test script runs each for a short fixed time.
function(zorda_fuzzer name)
  if(NOT ZORDA_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY ZORDA_FUZZERS "${name}|${ARG_CORPUS}")
endfunction()
