# gendist: standard genetic distances from typed allele frequencies.
lum_add_program_library(lum_gendist gendist.cpp)
target_link_libraries(lum_gendist PUBLIC lum_distances_compute)

lum_add_program(gendist SOURCES gendist_main.cpp LIBS lum_gendist)

lum_add_test(gendist_tests SOURCES tests/gendist_test.cpp LIBS lum_gendist)
