# calkit: the calculator and its statistics mode.
lum_add_program_library(lum_calkit calkit.cpp calkit_statistics.cpp calkit_one_variable.cpp
  calkit_two_variables.cpp calkit_data_check.cpp)
target_link_libraries(lum_calkit PUBLIC lum_calkit_compute)

lum_add_program(calkit SOURCES calkit_main.cpp LIBS lum_calkit)

lum_add_test(calkit_tests SOURCES tests/calkit_test.cpp LIBS lum_calkit)
