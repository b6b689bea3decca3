# varnock_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [QT_MAIN]
#                  [LABELS <labels...>] [TIMEOUT <seconds>])
# Builds one GoogleTest executable and registers it with ctest, headless.
# QT_MAIN: the program runs under the shared Qt test main (an application
# object and private settings) instead of GoogleTest's own. Parameterised
# tests are listed by their rows' names, so ctest names stay short and stable.
include(GoogleTest)
find_package(GTest REQUIRED)

function(varnock_add_test)
  cmake_parse_arguments(T "QT_MAIN" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_QT_MAIN)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} varnock_qt_test_main GTest::gtest)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  # Sanitized code runs a few times slower: the long searches need the room.
  if(VARNOCK_SANITIZE)
    math(EXPR T_TIMEOUT "${T_TIMEOUT} * 3")
  endif()
  set(_labels)
  if(T_LABELS)
    set(_labels LABELS ${T_LABELS})
  endif()
  # Listed when ctest runs, not at build time: building runs no test program.
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${T_TIMEOUT} ${_labels}
    DISCOVERY_TIMEOUT 60)
endfunction()
