# mmdiv: MMD and MSD between samples from the phene frequency files. One
# program library serves build 3.0 and the earlier builds 2.2 and 2.1; each
# executable's main chooses its build (mmdiv_builds.h).
lum_add_program(mmdiv
  LIBRARY lum_mmdiv mmdiv.cpp mmdiv_builds.cpp mmdiv_reports.cpp mmdiv_short_block.cpp
  LIBS lum_distances_compute
  SOURCES mmdiv_main.cpp
  TESTS tests/mmdiv_test.cpp tests/mmdiv_builds_test.cpp)
# The earlier builds, in build/bin only: one of them takes mmdiv.ovx's place
# in a package laid out by hand (README).
lum_add_program(mmdiv22 LIBS lum_mmdiv SOURCES mmdiv22_main.cpp NO_PACKAGE)
lum_add_program(mmdiv21 LIBS lum_mmdiv SOURCES mmdiv21_main.cpp NO_PACKAGE)
