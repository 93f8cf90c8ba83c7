# lum_add_program(NAME FILE <output file name> SOURCES ...)
# A program is one executable linked with common and platform; FILE is the
# name it carries in the package directory (NAME.ovx, or lumstart).
#
# PACKAGE_AS names the file it takes in the package directory when it is
# the build installed there (mmdiv22 is installed as mmdiv.ovx only in place
# of build 3.0, so it says NO_PACKAGE instead).
function(lum_add_program name)
  cmake_parse_arguments(P "NO_PACKAGE" "FILE;PACKAGE_AS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS} lum_common lum_platform)
  if(NOT P_FILE)
    set(P_FILE ${name}.ovx)
  endif()
  if(NOT P_PACKAGE_AS)
    set(P_PACKAGE_AS ${P_FILE})
  endif()
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${P_FILE} SUFFIX "")
  if(NOT P_NO_PACKAGE)
    set_property(GLOBAL APPEND PROPERTY LUM_PACKAGE_PROGRAMS "${name}=${P_PACKAGE_AS}")
  endif()
endfunction()

# lum_add_program_library(NAME SOURCES ...): a program's screens and
# computations as a library, so that tests link them without main().
function(lum_add_program_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC lum_common lum_platform)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# lum_add_test(NAME SOURCES ... LIBS ...)
function(lum_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} lum_testing GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
