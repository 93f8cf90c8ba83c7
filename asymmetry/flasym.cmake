# flasym: fluctuating asymmetry of qualitative and quantitative traits and
# the point-biserial analysis.
lum_add_program(flasym
  LIBRARY lum_flasym
    flasym.cpp
    flasym_reports.cpp
  LIBS lum_asymmetry_compute
  SOURCES flasym_main.cpp
  TESTS tests/flasym_test.cpp)
