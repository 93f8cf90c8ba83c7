# The start program and the main menu program, on one library of screens.
lum_add_program(lummenu
  LIBRARY lum_lummenu lummenu.cpp lumstart.cpp
  LIBS lum_file_service
  SOURCES lummenu_main.cpp
  TESTS tests/lumstart_test.cpp tests/lummenu_test.cpp)
lum_add_program(lumstart FILE lumstart SOURCES lumstart_main.cpp LIBS lum_lummenu)
