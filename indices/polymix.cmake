# polymix: mu, h and the similarity of samples from the phene frequency files.
# One program library serves build 3.0 and the earlier build 2.2; each
# executable's main chooses its build (polymix_builds.h).
lum_add_program(polymix
  LIBRARY lum_polymix
    polymix.cpp
    polymix_reports.cpp
  LIBS lum_indices
  SOURCES polymix_main.cpp
  TESTS tests/polymix_test.cpp tests/polymix_builds_test.cpp)
# Build 2.2, in build/bin only: it takes polymix.ovx's place in a package
# laid out by hand (README).
lum_add_program(polymix22 LIBS lum_polymix SOURCES polymix22_main.cpp NO_PACKAGE)
