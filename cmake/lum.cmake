# lum_add_program(NAME
#                 [LIBRARY <target> <sources>...]   the screens and reports, linked by
#                                                   the program and by its tests
#                 [LIBS <libraries>...]             what they use beyond common and platform:
#                                                   the folder's compute library (or, for an
#                                                   earlier build, the current build's library)
#                 SOURCES <main sources>...         main() only
#                 [TESTS <test sources>...]         NAME_tests, linked with the library
#                 [FILE <file>]                     its file name (NAME.ovx, or lumstart)
#                 [ALSO_AS <file>...]               more names of the same program
#                 [NO_PACKAGE])
# One call adds a program: its library, its executable, its tests, and its
# place in build/bin and in the package directory. ALSO_AS writes copies of
# the program under other names beside it (polyst2 is started under two).
# NO_PACKAGE keeps an earlier build in build/bin only: it takes the current
# build's place in a package laid out by hand (README).
function(lum_add_program name)
  cmake_parse_arguments(P "NO_PACKAGE" "FILE" "LIBRARY;SOURCES;LIBS;TESTS;ALSO_AS" ${ARGN})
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
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${P_FILE} SUFFIX "")
  foreach(alias ${P_ALSO_AS})
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${name}> ${LUM_BIN_DIR}/${alias})
  endforeach()
  if(NOT P_NO_PACKAGE)
    foreach(file ${P_FILE} ${P_ALSO_AS})
      set_property(GLOBAL APPEND PROPERTY LUM_PACKAGE_PROGRAMS "${name}=${file}")
    endforeach()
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

# lum_add_program_library(NAME SOURCES ...): a library over common and
# platform, its headers found from its folder: a program's screens (through
# lum_add_program's LIBRARY), or what a folder's programs share (their
# computations, the shell's file service), so that tests link them without
# main().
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
