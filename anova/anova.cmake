# anova: one-way analysis of variance of phene frequencies and of typed
# means, with Tukey's and Scheffé's multiple comparisons.
lum_add_program(anova
  LIBRARY lum_anova
    anova.cpp
    anova_one.cpp
    anova_two.cpp
    anova_reports.cpp
  LIBS lum_anova_compute
  SOURCES anova_main.cpp
  TESTS tests/anova_test.cpp)
