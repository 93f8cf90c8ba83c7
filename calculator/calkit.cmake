# calkit: the calculator and its statistics mode.
lum_add_program(calkit
  LIBRARY lum_calkit
    calkit.cpp
    calkit_statistics.cpp
    calkit_one_variable.cpp
    calkit_two_variables.cpp
    calkit_data_check.cpp
  LIBS lum_calkit_compute
  SOURCES calkit_main.cpp
  TESTS tests/calkit_test.cpp)
