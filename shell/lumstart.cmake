# lumstart: the package's three information screens, then lummenu.
lum_add_program(lumstart
  FILE lumstart
  LIBRARY lum_lumstart lumstart.cpp
  SOURCES lumstart_main.cpp
  TESTS tests/lumstart_test.cpp)
