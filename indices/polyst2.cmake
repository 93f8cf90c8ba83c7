# polyst2: the full index calculation from typed counts. One program under
# two file names: polymix starts it as polyst2b.ovx or as polyst2.ovx.
lum_add_program(polyst2
  LIBRARY lum_polyst2
    polyst2.cpp
    polyst2_reports.cpp
  LIBS lum_indices
  SOURCES polyst2_main.cpp
  TESTS tests/polyst2_test.cpp
  ALSO_AS polyst2b.ovx)
