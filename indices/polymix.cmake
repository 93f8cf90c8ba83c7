# polymix: mu, h and the similarity of samples from the phene frequency files.
lum_add_program_library(lum_polymix polymix.cpp polymix_reports.cpp)
target_link_libraries(lum_polymix PUBLIC lum_indices)

lum_add_program(polymix SOURCES polymix_main.cpp LIBS lum_polymix)

lum_add_test(polymix_tests SOURCES tests/polymix_test.cpp tests/polymix_profile_test.cpp LIBS lum_polymix)

# polymix22: build 2.2 of the same code (polymix_profile.h says where it
# differs), written beside the current build and installed only in its place.
lum_add_program_library(lum_polymix22 polymix.cpp polymix_reports.cpp)
target_compile_definitions(lum_polymix22 PUBLIC LUM_POLYMIX_BUILD_22)
target_link_libraries(lum_polymix22 PUBLIC lum_indices)

lum_add_program(polymix22 NO_PACKAGE SOURCES polymix_main.cpp LIBS lum_polymix22)

lum_add_test(polymix22_tests SOURCES tests/polymix_profile_test.cpp LIBS lum_polymix22)
