# gendist: standard genetic distances from typed allele frequencies.
lum_add_program(gendist
  LIBRARY lum_gendist gendist.cpp
  LIBS lum_distances_compute
  SOURCES gendist_main.cpp
  TESTS tests/gendist_test.cpp)
