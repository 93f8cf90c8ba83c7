# mmdiv: MMD and MSD between samples from the phene frequency files.
lum_add_program(mmdiv
  LIBRARY lum_mmdiv mmdiv.cpp mmdiv_reports.cpp
  LIBS lum_distances_compute
  SOURCES mmdiv_main.cpp
  TESTS tests/mmdiv_test.cpp)
