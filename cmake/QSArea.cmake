# Helpers that give every area the same shape: one static library of the
# sources in src/<area>/ and its sub-folders, and one GoogleTest binary of the
# sources in tests/<area>/ and its sub-folders. Sources are globbed so that
# adding a file needs no edit here.

# The libraries of src/ are linked into the program module, a shared object: their code is
# position-independent, and their symbols are hidden, so that the module exports its entry alone
# and its calls within itself need no symbol looked up when it is opened.
function(qs_make_module_ready target)
  set_target_properties(${target} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# Splits the .cpp files below root into those outside and those inside root's
# own qt/ folder, an area's Qt-bound half. Only the path inside root counts, so
# a checkout under a folder named qt still builds.
function(qs_glob_split root plain_var qt_var)
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${root}/*.cpp)
  set(plain)
  set(qt)
  foreach(source ${all_sources})
    file(RELATIVE_PATH inside ${root} ${source})
    if(inside MATCHES "^qt/")
      list(APPEND qt ${source})
    else()
      list(APPEND plain ${source})
    endif()
  endforeach()
  set(${plain_var} ${plain} PARENT_SCOPE)
  set(${qt_var} ${qt} PARENT_SCOPE)
endfunction()

# qs_add_area(<area> [DEPS <targets>...] [EXCLUDE <folders>...])
# The area's qt/ folder is left out: it is a library of its own, made with
# qs_add_qt_library. So are the EXCLUDE folders (paths inside the area), which
# the area builds otherwise, such as a module the program opens at run time.
function(qs_add_area area)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  qs_glob_split(${PROJECT_SOURCE_DIR}/src/${area} sources qt_sources)
  foreach(folder ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/src/${area}/${folder}/")
  endforeach()
  add_library(qs_${area} STATIC ${sources})
  qs_make_module_ready(qs_${area})
  target_include_directories(qs_${area} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(qs_${area} PUBLIC ${ARG_DEPS})
endfunction()

# qs_add_qt_library(<name> [SOURCE_DIR <dir under src>] [DEPS <targets>...])
# A library that may include Qt: src/platform/ (name "platform") or the qt/
# half of an area (name "<area>_qt", SOURCE_DIR "<area>/qt"). SOURCE_DIR
# defaults to the name. DEPS names the Qt modules it uses.
function(qs_add_qt_library name)
  cmake_parse_arguments(ARG "" "SOURCE_DIR" "DEPS" ${ARGN})
  if(NOT ARG_SOURCE_DIR)
    set(ARG_SOURCE_DIR ${name})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${ARG_SOURCE_DIR}/*.cpp)
  add_library(qs_${name} STATIC ${sources})
  qs_make_module_ready(qs_${name})
  set_target_properties(qs_${name} PROPERTIES AUTOMOC ON)
  target_include_directories(qs_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(qs_${name} PUBLIC ${ARG_DEPS})
endfunction()

# One test executable over the given sources, its tests named "<prefix>." so
# that one area's tests run alone. MAIN names the library of its main instead of the Qt or
# plain one. TIMEOUT gives each test that many seconds instead of 120.
function(qs_add_test_binary target prefix)
  cmake_parse_arguments(ARG "QT_MAIN;WIDGETS_MAIN" "MAIN;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${target} ${ARG_SOURCES})
  # Files that tests leave for a reader to inspect go to test-out in the build folder.
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/test-out)
  target_compile_definitions(${target} PRIVATE
    QS_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    QS_TEST_OUT_DIR="${PROJECT_BINARY_DIR}/test-out"
    QS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(ARG_MAIN)
    set(main ${ARG_MAIN})
  elseif(ARG_WIDGETS_MAIN)
    set(main qs_qt_widgets_test_main)
  elseif(ARG_QT_MAIN)
    set(main qs_qt_test_main)
  else()
    set(main qs_test_main)
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} qs_test_support GTest::gtest GTest::gmock ${main})
  gtest_discover_tests(${target} TEST_PREFIX "${prefix}." DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT})
endfunction()

# qs_add_test_area(<area> [QT_MAIN] [QT_WIDGETS] [MAIN <target>] [LIBS <targets>...]
#                  [QT_LIBS <targets>...])
# LIBS defaults to qs_<area>. The tests of tests/<area>/ build as
# qs_<area>_tests, named "<area>."; with QT_MAIN they run under the Qt test
# main (one QGuiApplication on the offscreen platform) instead of the plain one.
# Mirroring src/, the tests of tests/<area>/qt/ stay out of that binary and
# build as qs_<area>_qt_tests over QT_LIBS (default qs_<area>_qt), named
# "<area>_qt.", always under the Qt test main. With QT_WIDGETS, every Qt main of the area is
# its variant that makes a QApplication, for tests of widgets. MAIN gives the area's binary a
# main library of its own; TIMEOUT gives each of its tests that many seconds instead of 120. A
# folder without test sources adds nothing.
function(qs_add_test_area area)
  cmake_parse_arguments(ARG "QT_MAIN;QT_WIDGETS" "MAIN;TIMEOUT" "LIBS;QT_LIBS" ${ARGN})
  if(NOT ARG_LIBS)
    set(ARG_LIBS qs_${area})
  endif()
  if(NOT ARG_QT_LIBS)
    set(ARG_QT_LIBS qs_${area}_qt)
  endif()
  set(qt_main)
  set(qt_area_main QT_MAIN)
  if(ARG_QT_WIDGETS)
    set(qt_area_main WIDGETS_MAIN)
  endif()
  if(ARG_QT_MAIN)
    set(qt_main ${qt_area_main})
  endif()
  qs_glob_split(${CMAKE_CURRENT_SOURCE_DIR} sources qt_sources)
  if(sources)
    set(own_main)
    if(ARG_MAIN)
      set(own_main MAIN ${ARG_MAIN})
    endif()
    set(timeout)
    if(ARG_TIMEOUT)
      set(timeout TIMEOUT ${ARG_TIMEOUT})
    endif()
    qs_add_test_binary(qs_${area}_tests ${area} ${qt_main} ${own_main} ${timeout}
      SOURCES ${sources} LIBS ${ARG_LIBS})
  endif()
  if(qt_sources)
    qs_add_test_binary(qs_${area}_qt_tests ${area}_qt ${qt_area_main}
      SOURCES ${qt_sources} LIBS ${ARG_QT_LIBS})
  endif()
endfunction()
