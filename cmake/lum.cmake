# lum_add_program(NAME
#                 [LIBRARY <target> <sources>...]   the screens and reports, linked by
#                                                   the program and by its tests
#                 [LIBS <libraries>...]             what they use beyond common and platform
#                 SOURCES <main sources>...         main() only
#                 [TESTS <test sources>...]         NAME_tests, linked with the library
#                 [FILE <file>] [PACKAGE_AS <file>] [NO_PACKAGE])
# One call adds a program: its library, its executable, its tests. FILE is
# the name it carries in the package directory (NAME.ovx, or lumstart).
# PACKAGE_AS names the file it takes in the package directory when it is
# the build installed there (mmdiv22 is installed as mmdiv.ovx only in place
# of build 3.0, so it says NO_PACKAGE instead).
function(lum_add_program name)
  cmake_parse_arguments(P "NO_PACKAGE" "FILE;PACKAGE_AS" "LIBRARY;SOURCES;LIBS;TESTS" ${ARGN})
  set(libs ${P_LIBS})
  if(P_LIBRARY)
    list(POP_FRONT P_LIBRARY library)
    lum_add_program_library(${library} ${P_LIBRARY})
    if(P_LIBS)
      target_link_libraries(${library} PUBLIC ${P_LIBS})
    endif()
    set(libs ${library})
  endif()
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${libs} lum_common lum_platform)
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
  if(P_TESTS)
    lum_add_test(${name}_tests SOURCES ${P_TESTS} LIBS ${libs})
  endif()
endfunction()

# lum_program_files(NAME...): includes NAME.cmake, the build file of each
# program of the folder. A missing file stops the configuration, so that no
# program leaves the build unnoticed.
function(lum_program_files)
  foreach(program ${ARGN})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${program}.cmake)
      message(FATAL_ERROR "${program}: ${CMAKE_CURRENT_SOURCE_DIR}/${program}.cmake is missing")
    endif()
    include(${CMAKE_CURRENT_SOURCE_DIR}/${program}.cmake)
  endforeach()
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
