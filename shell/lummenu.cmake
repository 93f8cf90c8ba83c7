# The start program and the main menu program.
lum_add_program_library(lum_lummenu lummenu.cpp lumstart.cpp)
target_link_libraries(lum_lummenu PUBLIC lum_file_service)

lum_add_program(lummenu SOURCES lummenu_main.cpp LIBS lum_lummenu lum_file_service)
lum_add_program(lumstart FILE lumstart SOURCES lumstart_main.cpp LIBS lum_lummenu)

lum_add_test(shell_tests
  SOURCES tests/lumstart_test.cpp tests/lummenu_test.cpp
  LIBS lum_lummenu lum_file_service)
