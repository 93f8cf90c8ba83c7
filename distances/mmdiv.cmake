# mmdiv: MMD and MSD between samples from the phene frequency files.
lum_add_program_library(lum_mmdiv mmdiv.cpp mmdiv_reports.cpp)
target_link_libraries(lum_mmdiv PUBLIC lum_distances_compute)

lum_add_program(mmdiv SOURCES mmdiv_main.cpp LIBS lum_mmdiv)

lum_add_test(mmdiv_tests SOURCES tests/mmdiv_test.cpp LIBS lum_mmdiv)
