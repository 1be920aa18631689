# Helpers that give every area the same shape: one static library of the
# sources in src/<area>/ and one GoogleTest binary of the sources in
# tests/<area>/. Sources are globbed so that adding a file needs no edit here.

# qs_add_area(<area> [DEPS <targets>...])
function(qs_add_area area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(qs_${area} STATIC ${sources})
  target_include_directories(qs_${area} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(qs_${area} PUBLIC ${ARG_DEPS})
endfunction()

# qs_add_test_area(<area> [DEPS <targets>...])
function(qs_add_test_area area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(qs_${area}_tests ${sources})
  target_include_directories(qs_${area}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(qs_${area}_tests PRIVATE
    QS_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    QS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(qs_${area}_tests PRIVATE qs_${area} ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(qs_${area}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
