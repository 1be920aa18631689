# Helpers that give every area the same shape: one static library of the
# sources in src/<area>/ and its sub-folders, and one GoogleTest binary of the
# sources in tests/<area>/ and its sub-folders. Sources are globbed so that
# adding a file needs no edit here.

# qs_add_area(<area> [DEPS <targets>...])
function(qs_add_area area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(root ${PROJECT_SOURCE_DIR}/src/${area})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${root}/*.cpp)
  set(sources)
  foreach(source ${all_sources})
    # The area's own qt/ folder is its Qt-bound half: a library of its own. Only the
    # path inside the area counts, so a checkout under a folder named qt still builds.
    file(RELATIVE_PATH inside ${root} ${source})
    if(NOT inside MATCHES "^qt/")
      list(APPEND sources ${source})
    endif()
  endforeach()
  add_library(qs_${area} STATIC ${sources})
  target_include_directories(qs_${area} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(qs_${area} PUBLIC ${ARG_DEPS})
endfunction()

# qs_add_test_area(<area> [LIBS <targets>...])
# LIBS defaults to qs_<area>. An area without test sources yet adds nothing.
# Test names carry their area ("core.", "text.") so that one area's tests run alone.
function(qs_add_test_area area)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  if(NOT ARG_LIBS)
    set(ARG_LIBS qs_${area})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(qs_${area}_tests ${sources})
  target_include_directories(qs_${area}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(qs_${area}_tests PRIVATE
    QS_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    QS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(qs_${area}_tests PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(qs_${area}_tests TEST_PREFIX "${area}." DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120)
endfunction()
