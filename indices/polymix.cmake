# polymix: mu, h and the similarity of samples from the phene frequency files.
lum_add_program_library(lum_polymix polymix.cpp polymix_reports.cpp)
target_link_libraries(lum_polymix PUBLIC lum_indices)

lum_add_program(polymix SOURCES polymix_main.cpp LIBS lum_polymix)

lum_add_test(polymix_tests SOURCES tests/polymix_test.cpp LIBS lum_polymix)
