# The start program and the main menu program.
lum_add_program_library(lum_lummenu lummenu.cpp)
target_link_libraries(lum_lummenu PUBLIC lum_file_service)

lum_add_program(lummenu SOURCES lummenu_main.cpp LIBS lum_lummenu lum_file_service)
lum_add_program(lumstart FILE lumstart SOURCES lumstart.cpp)

lum_add_test(shell_tests
  SOURCES tests/lumstart_test.cpp tests/lummenu_test.cpp lumstart.cpp
  LIBS lum_lummenu lum_file_service)
# The tests run lumstart's screens without its main().
target_compile_definitions(shell_tests PRIVATE LUMSTART_NO_MAIN)
