# flasym: fluctuating asymmetry of qualitative and quantitative traits and
# the point-biserial analysis.
lum_add_program_library(lum_flasym flasym.cpp flasym_reports.cpp)
target_link_libraries(lum_flasym PUBLIC lum_asymmetry_compute)

lum_add_program(flasym SOURCES flasym_main.cpp LIBS lum_flasym)

lum_add_test(flasym_tests SOURCES tests/flasym_test.cpp LIBS lum_flasym)
