# polymix: mu, h and the similarity of samples from the phene frequency files.
# One program library serves build 3.0 and the earlier build 2.2; each
# executable's main chooses its build (polymix_builds.h).
lum_add_program_library(lum_polymix polymix.cpp polymix_reports.cpp)
target_link_libraries(lum_polymix PUBLIC lum_indices)

lum_add_program(polymix SOURCES polymix_main.cpp LIBS lum_polymix)
# Build 2.2, in build/bin only: it takes polymix.ovx's place in a package
# laid out by hand (README).
lum_add_program(polymix22 NO_PACKAGE SOURCES polymix22_main.cpp LIBS lum_polymix)

lum_add_test(polymix_tests SOURCES tests/polymix_test.cpp tests/polymix_builds_test.cpp LIBS lum_polymix)
