# calkit: the calculator and its statistics mode.
lum_add_program(calkit
  LIBRARY lum_calkit
    calkit.cpp
  LIBS lum_calkit_compute
  SOURCES calkit_main.cpp
  TESTS tests/calkit_test.cpp)
