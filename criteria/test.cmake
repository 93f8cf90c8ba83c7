# test: the statistical tests between samples from the phene frequency files.
# The target is not called "test", which is CTest's own.
lum_add_program(test_program
  FILE test.ovx
  LIBRARY lum_test
    test_program.cpp
    test_reports.cpp
  LIBS lum_test_compute
  SOURCES test_main.cpp
  TESTS tests/test_program_test.cpp tests/test_reports_test.cpp)
